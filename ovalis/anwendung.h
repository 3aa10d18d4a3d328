// The application frame, the layer's start and end, the event loop and the
// two waits through which the game's blocking code lets the windows live.
#pragma once

class PC_APPLICATION_imp {
 public:
  virtual ~PC_APPLICATION_imp() = default;
  virtual short Init() = 0;
  virtual void Exit() = 0;
  virtual void Set_Window_Colors(short, short) = 0;
};

class WIN_APPLICATION : public PC_APPLICATION_imp {
 public:
  short Init() override;
  void Exit() override;
  void Set_Window_Colors(short, short) override;
};

class PC_APPLICATION {
 public:
  PC_APPLICATION();
  virtual ~PC_APPLICATION();
  PC_APPLICATION(const PC_APPLICATION&) = delete;
  PC_APPLICATION& operator=(const PC_APPLICATION&) = delete;

  virtual void Init();
  virtual void Exit();
  virtual void Adjust_Menu();
  virtual void Run();
  virtual void Set_Window_Colors(short a, short b);
  virtual short Internal_Init();
  virtual void Internal_Exit();

  int _ende = 0;
  int Start_Fehlgeschlagen() const { return _start_fehlgeschlagen; }

 protected:
  // Init reports a start that cannot go on: Run then leaves out the event
  // loop and Exit, releases the layer and returns (the entry's status 1).
  void Start_Fehlgeschlagen_Setzen() { _start_fehlgeschlagen = 1; }

  PC_APPLICATION_imp* _imp;

 private:
  int _start_fehlgeschlagen = 0;
};

// The program entry: starts the toolkit, runs the application and returns
// the exit status (1 when the layer could not start).
int Ovalis_Main(PC_APPLICATION* application, int argc, char** argv);

// Ends the process at once with that status, from wherever the program is
// (also inside a wait of a running game): the layer first releases its
// windows and bitmaps; no destructor runs after that.
[[noreturn]] void Ovalis_Ende(int status);

short Win_Ovalis_Init();
int sys_varinit();
void Ovalis_Exit();
void Dispatch_Events();
void Dispatch_Redraw(short fenster, short x, short y, short breite, short hoehe);
void Dispatch_Redraw_All();
void Wait_Time(unsigned short millisekunden, short fenster);
void Wait_Delay(unsigned short millisekunden);
void Balloon_Help_Switch(int);
int Balloon_Help_GetState();
