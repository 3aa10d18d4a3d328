// The browser link: opens an HTML help page in the user's browser through
// the desktop's URL opener. Only pages inside Ressourcen/Hilfe of the program
// directory are opened, as a file:// URL; no shell and no command line from
// configuration take part.
#pragma once

#include <string>
#include <vector>

#include "ovalis/pfad.h"

class OVALIS_COMMUNICATION_imp {
 public:
  virtual ~OVALIS_COMMUNICATION_imp() = default;
  virtual void Open_File_In_Browser(const SYSPATH* pfad) = 0;
};

class WIN_COMMUNICATION : public OVALIS_COMMUNICATION_imp {
 public:
  void Open_File_In_Browser(const SYSPATH* pfad) override;
  unsigned char Gestartet() const { return _gestartet; }

 private:
  unsigned char _gestartet = 0;  // 1 once the first request was handed on
};

class OVALIS_COMMUNICATION {
 public:
  OVALIS_COMMUNICATION();
  virtual ~OVALIS_COMMUNICATION();
  OVALIS_COMMUNICATION(const OVALIS_COMMUNICATION&) = delete;
  OVALIS_COMMUNICATION& operator=(const OVALIS_COMMUNICATION&) = delete;
  virtual void Open_File_In_Browser(const SYSPATH* pfad);

 private:
  OVALIS_COMMUNICATION_imp* _imp;
};

// The file:// URL of a help page: the page's real path (links resolved)
// when it is a regular file strictly below the real help directory, else
// empty.
std::string Hilfe_URL(const SYSPATH* pfad);

// The desktop's URL opener: 1 when it took the URL. Null restores the
// recording opener (nothing opens; the URLs are kept).
using URL_OEFFNER = int (*)(const char* url);
void Hilfe_Oeffner_Setzen(URL_OEFFNER oeffner);

const std::vector<std::string>& Hilfe_Geoeffnet();
void Hilfe_Aufnahme_Leeren();
// Makes the recording opener answer as an opener that failed (0) or is
// missing (-1), for the messages; 1 again takes the URLs.
void Hilfe_Aufnahme_Antwort(int antwort);
