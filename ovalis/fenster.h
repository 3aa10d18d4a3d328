// The layer's windows: 42 slots addressed by small handles, the update
// protocol that brackets all drawing, the message records the windows'
// message procedures receive, and the base class of the game's windows.
#pragma once

inline constexpr short FENSTER_ANZAHL = 42;

using FENSTER_STYLE = short;
inline constexpr FENSTER_STYLE FS_TITEL = 0x0001;
inline constexpr FENSTER_STYLE FS_SCHLIESSEN = 0x0002;
inline constexpr FENSTER_STYLE FS_ZOOM = 0x0004;
inline constexpr FENSTER_STYLE FS_BEWEGEN = 0x0008;
inline constexpr FENSTER_STYLE FS_STATUS = 0x0010;
inline constexpr FENSTER_STYLE FS_GROESSE = 0x0020;
inline constexpr FENSTER_STYLE FS_SLIDER_V = 0x0040;
inline constexpr FENSTER_STYLE FS_SLIDER_H = 0x0080;
inline constexpr FENSTER_STYLE FS_MINIMIEREN = 0x0400;
inline constexpr FENSTER_STYLE FS_INFO = 0x0800;

enum UPDATE_MODE { END_UPDATE = 0, BEG_UPDATE = 1, END_UPDATE_BUF = 2, BEG_UPDATE_BUF = 3 };

struct RECTANGLE {
  short X;
  short Y;
  short Breite;
  short Hoehe;
};

struct STATUSELEM {
  short Breite;
  short Flags;  // 0x10 button, 0x08 greyed
  char* Text;
};
inline constexpr short STATUS_KNOPF = 0x10;
inline constexpr short STATUS_GRAU = 0x08;

struct SLIDER {
  short Horizontal;
  short Vertikal;
};

// Message codes ([0] of the record; [3] is the window, [4] to [7] parameters).
inline constexpr short MSG_KEINE = -1;
inline constexpr short MSG_MAUS = 1;
inline constexpr short MSG_TASTE = 2;
inline constexpr short MSG_MENU = 10;
inline constexpr short MSG_STATUSKNOPF = 11;
inline constexpr short MSG_AKTIV = 21;
inline constexpr short MSG_SCHLIESSEN = 22;
inline constexpr short MSG_MAXIMIERT = 23;
inline constexpr short MSG_SLIDER_SCHRITT = 24;
inline constexpr short MSG_SLIDER_H = 25;
inline constexpr short MSG_SLIDER_V = 26;
inline constexpr short MSG_SLIDER_H_ZUG = 27;
inline constexpr short MSG_SLIDER_V_ZUG = 28;
inline constexpr short MSG_GROESSE = 29;
inline constexpr short MSG_BEWEGT = 30;
inline constexpr short MSG_INAKTIV = 31;

inline constexpr short MSG_LAENGE = 8;

using MESSAGE_PROC = void (*)(short* const);
using REDRAW_PROC = void (*)(short);
using SIZER_PROC = int (*)(short, short*, short*);

short Hauptfenster_Init(FENSTER_STYLE style, long menu, RECTANGLE* grenzen, MESSAGE_PROC nachricht,
                        REDRAW_PROC neuzeichnen, STATUSELEM* status);
short Fenster_Init(FENSTER_STYLE style, RECTANGLE* grenzen, MESSAGE_PROC nachricht, REDRAW_PROC neuzeichnen,
                   STATUSELEM* status);
short Internes_Fenster_Init(short style, const char* name, const char* info, long menu, long icon,
                            RECTANGLE* grenzen, MESSAGE_PROC nachricht, REDRAW_PROC neuzeichnen,
                            STATUSELEM* status);
void Fenster_Auf(short fenster);
void Fenster_Zu(short fenster);
void Fenster_Delete(short fenster);
void Fenster_Set(short fenster, const short* x, const short* y, const short* b, const short* h);
void Fenster_Set_Elem(short fenster, FENSTER_STYLE style);
void Fenster_Set_Icon(short fenster, long icon);
void Fenster_Set_Name(short fenster, const char* name, const char* info);
void Fenster_Set_Slider(short fenster, const SLIDER* slider);
void Fenster_Set_Status(short fenster, STATUSELEM* status);
void Fenster_Set_Sizer_Proc(short fenster, SIZER_PROC sizer);
int Fenster_isOpen(short fenster);
int Fenster_Get(short fenster, short* x, short* y, short* b, short* h);
int Fenster_Get_Border(short fenster, RECTANGLE* rahmen);
void Fenster_toTop(short fenster);
void Fenster_Update(short fenster, UPDATE_MODE modus);

// Keyboard accelerators of a window: a key (the complete MSG_TASTE code with
// its modifier bits) becomes a menu command. The table ends with Befehl 0
// and is owned by the caller. An accelerator is delivered only while the
// command is enabled, as the menu part answers through the check below.
struct BESCHLEUNIGER {
  short Taste;
  long Befehl;
};
void Fenster_Set_Beschleuniger(short fenster, const BESCHLEUNIGER* tabelle);
void Fenster_Set_Befehl_Pruefung(int (*aktiv)(short fenster, long befehl));

// A window whose picture the layer scales to the window: the user may
// enlarge and maximise it, while the game keeps drawing its drawing area at
// the size it gave and receives every mouse position in those pixels. The
// menu, info and status bars keep their size. Switched on, the window gets
// the largest whole multiple of its drawing area that fits the screen.
void Fenster_Set_Skalierbar(short fenster, int an);
// The colour around the scaled picture (black until set), per mille as
// Fill_Color_RGB takes it.
void Fenster_Set_Randfarbe(short fenster, short rot, short gruen, short blau);

// Heights of the bars (the system font's character height + 3).
short Fenster_Info_Hoehe();
short Fenster_Status_Hoehe();

class FENSTER {
 public:
  FENSTER() = default;
  virtual ~FENSTER();
  FENSTER(const FENSTER&) = delete;
  FENSTER& operator=(const FENSTER&) = delete;

  virtual void Delete();
  virtual void Auf();
  virtual void Zu();
  virtual void Set(short const* x, short const* y, short const* b, short const* h);
  virtual void Set_Name(char const* name, char const* info);
  virtual void Set_Slider(SLIDER* slider);
  virtual void Set_Sizer_Proc(SIZER_PROC sizer);
  virtual void Set_Status(STATUSELEM* status);
  virtual void Set_Icon(long icon);
  virtual void Set_Elem(FENSTER_STYLE style);
  virtual void toTop();
  virtual void Update(UPDATE_MODE modus);
  virtual void On_Message(short* const msg);
  virtual void Redraw(short fenster);
  virtual int isOpen() const;
  virtual short Handle() const;
  virtual void Get(short* x, short* y, short* b, short* h) const;
  virtual void Get_Border(RECTANGLE* rahmen) const;

  void Init(FENSTER_STYLE style, RECTANGLE* grenzen, STATUSELEM* status);
  void Init_Hauptfenster(FENSTER_STYLE style, long menu, RECTANGLE* grenzen, STATUSELEM* status);

  // The layer calls this when a slot is freed: objects of that slot leave
  // the registry, so a later window in the same slot reaches only its own.
  static void Slot_Freigegeben(short fenster);
  static short Menu_Window();

 protected:
  static void Global_Message_Handler(short* const msg);
  static void Global_Redraw_Handler(short fenster);

 private:
  short Handle_ = -1;
  void Eintragen();
  short Gepruefter_Handle() const;

  static inline constexpr int REGISTER_GROESSE = 100;
  static FENSTER* _fenster[REGISTER_GROESSE];
  static short _Menu_Window;
};
