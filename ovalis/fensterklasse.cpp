/*
 * Binds window objects to the handle-based Fenster_ functions and brings their callbacks back to
 * the right object. Init and Init_Hauptfenster create the window with two shared static handlers
 * and enter the object in a fixed table. Those handlers search the table by handle and call
 * On_Message or Redraw on the first match; without a match the call is dropped. The destructor and
 * Slot_Freigegeben take entries out again, so the table never owns an object.
 */
#include "ovalis/assertion.h"
#include "ovalis/fenster.h"

FENSTER* FENSTER::_fenster[FENSTER::REGISTER_GROESSE] = {};
short FENSTER::_Menu_Window = -1;

FENSTER::~FENSTER() {
  for (FENSTER*& eintrag : _fenster) {
    if (eintrag == this) eintrag = nullptr;
  }
}

// Handle 0 counts as valid; only a negative handle, meaning that no window was created, raises the
// assertion.
short FENSTER::Gepruefter_Handle() const {
  if (Handle_ < 0) Assertion_Failed();
  return Handle_;
}

void FENSTER::Delete() { Fenster_Delete(Gepruefter_Handle()); }
void FENSTER::Auf() { Fenster_Auf(Gepruefter_Handle()); }
void FENSTER::Zu() { Fenster_Zu(Gepruefter_Handle()); }
void FENSTER::Set(short const* x, short const* y, short const* b, short const* h) {
  Fenster_Set(Gepruefter_Handle(), x, y, b, h);
}
void FENSTER::Set_Name(char const* name, char const* info) { Fenster_Set_Name(Gepruefter_Handle(), name, info); }
void FENSTER::Set_Slider(SLIDER* slider) { Fenster_Set_Slider(Gepruefter_Handle(), slider); }
void FENSTER::Set_Sizer_Proc(SIZER_PROC sizer) { Fenster_Set_Sizer_Proc(Gepruefter_Handle(), sizer); }
void FENSTER::Set_Status(STATUSELEM* status) { Fenster_Set_Status(Gepruefter_Handle(), status); }
void FENSTER::Set_Icon(long icon) { Fenster_Set_Icon(Gepruefter_Handle(), icon); }
void FENSTER::Set_Elem(FENSTER_STYLE style) { Fenster_Set_Elem(Gepruefter_Handle(), style); }
void FENSTER::toTop() { Fenster_toTop(Gepruefter_Handle()); }
void FENSTER::Update(UPDATE_MODE modus) { Fenster_Update(Gepruefter_Handle(), modus); }
void FENSTER::On_Message(short* const) {}
void FENSTER::Redraw(short) {}
int FENSTER::isOpen() const { return Fenster_isOpen(Gepruefter_Handle()); }
short FENSTER::Handle() const { return Handle_; }
void FENSTER::Get(short* x, short* y, short* b, short* h) const { Fenster_Get(Gepruefter_Handle(), x, y, b, h); }
void FENSTER::Get_Border(RECTANGLE* rahmen) const { Fenster_Get_Border(Gepruefter_Handle(), rahmen); }

// Takes the first free slot, so gaps left by destroyed objects are used again; a full table ends
// in the assertion.
void FENSTER::Eintragen() {
  for (FENSTER*& eintrag : _fenster) {
    if (eintrag == nullptr) {
      eintrag = this;
      return;
    }
  }
  Assertion_Failed();
}

void FENSTER::Init(FENSTER_STYLE style, RECTANGLE* grenzen, STATUSELEM* status) {
  Handle_ = Fenster_Init(style, grenzen, Global_Message_Handler, Global_Redraw_Handler, status);
  // After a failed creation the object stays out of the table, since it has no handle a callback
  // could name.
  if (Handle_ >= 0) Eintragen();
}

void FENSTER::Init_Hauptfenster(FENSTER_STYLE style, long menu, RECTANGLE* grenzen, STATUSELEM* status) {
  Handle_ = Hauptfenster_Init(style, menu, grenzen, Global_Message_Handler, Global_Redraw_Handler, status);
  if (Handle_ >= 0) {
    Eintragen();
    _Menu_Window = Handle_;
  }
}

void FENSTER::Slot_Freigegeben(short fenster) {
  for (FENSTER*& eintrag : _fenster) {
    // Only the table entry is cleared: the object lives on and Handle_ keeps its old number.
    if (eintrag != nullptr && eintrag->Handle_ == fenster) eintrag = nullptr;
  }
  if (_Menu_Window == fenster) _Menu_Window = -1;
}

short FENSTER::Menu_Window() { return _Menu_Window; }

void FENSTER::Global_Message_Handler(short* const msg) {
  // The value -2 is replaced in the message itself, so On_Message also sees the main window's
  // handle there, or -1 while there is no main window.
  if (msg[3] == -2) msg[3] = _Menu_Window;
  for (FENSTER* eintrag : _fenster) {
    if (eintrag != nullptr && eintrag->Handle_ == msg[3]) {
      eintrag->On_Message(msg);
      return;
    }
  }
}

void FENSTER::Global_Redraw_Handler(short fenster) {
  for (FENSTER* eintrag : _fenster) {
    if (eintrag != nullptr && eintrag->Handle_ == fenster) {
      eintrag->Redraw(fenster);
      return;
    }
  }
}
