// Kill tests and failed steps for every save of the program. The file layer
// passes each file-system step of a save (create, write, fsync, close,
// rename, directory sync, remove) through its fault point; these helpers use
// it to end a save in a child process at every one of its steps in turn and
// at random moments, and to make one chosen step fail. After every kill the
// saved file, read back as the program reads it, must be the complete old or
// the complete new content, and the next save must leave nothing behind.
//
//   abbruchtest::SICHERUNGSFALL fall;
//   fall.Verzeichnis = ...;                            // where the save writes
//   fall.Speichern = [](int fassung) { ... };          // saves content 0 or 1
//   fall.Zustand = [] { return ...; };                 // what a load finds now
//   abbruchtest::Pruefen(fall);
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ovalis/datei.h"

namespace abbruchtest {

// A kill test checks what a killed process leaves, not what reaches the
// disk, so it may run on a memory file system where the syncs of a few
// hundred saves cost nothing.
inline std::string Schneller_Ort() {
  if (access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path().string();
}

inline std::vector<std::string> Dateien(const std::string& verzeichnis) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(verzeichnis)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Every file of the directory older than a save in progress can be.
inline void Altern(const std::string& verzeichnis) {
  const timespec alt{std::time(nullptr) - 2 * Temporaer_Veraltet_Sekunden - 1, 0};
  const timespec zeiten[2] = {alt, alt};
  for (const std::string& name : Dateien(verzeichnis))
    utimensat(AT_FDCWD, (verzeichnis + "/" + name).c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
}

struct ZAEHLUNG {
  static inline int Schritte = 0;
  static inline std::array<int, Dateischritte> Nach_Art{};
  static inline int Toedlich = -1;        // the step (0-based, of all kinds) that kills
  static inline DATEISCHRITT Art = SCHRITT_ANLEGEN;
  static inline int Fehlerhaft = -1;      // the step of kind Art (1-based) that fails
  static inline bool Getroffen = false;

  static int Zaehlen(DATEISCHRITT schritt, const char*) {
    ++Schritte;
    ++Nach_Art[static_cast<std::size_t>(schritt)];
    return 0;
  }
  static int Toeten(DATEISCHRITT, const char*) {
    if (Schritte++ == Toedlich) raise(SIGKILL);
    return 0;
  }
  static int Scheitern(DATEISCHRITT schritt, const char*) {
    if (schritt != Art || ++Schritte != Fehlerhaft) return 0;
    Getroffen = true;
    return 1;
  }
};

// The steps of each kind that one call of f passes.
inline std::array<int, Dateischritte> Schritte_Zaehlen(const std::function<void()>& f) {
  ZAEHLUNG::Schritte = 0;
  ZAEHLUNG::Nach_Art = {};
  File_Fehlerpunkt_Setzen(ZAEHLUNG::Zaehlen);
  f();
  File_Fehlerpunkt_Setzen(nullptr);
  return ZAEHLUNG::Nach_Art;
}

// While it lives, the n-th step (1-based) of one kind fails.
class FEHLERSCHRITT {
 public:
  FEHLERSCHRITT(DATEISCHRITT art, int n) {
    ZAEHLUNG::Art = art;
    ZAEHLUNG::Fehlerhaft = n;
    ZAEHLUNG::Schritte = 0;
    ZAEHLUNG::Getroffen = false;
    File_Fehlerpunkt_Setzen(ZAEHLUNG::Scheitern);
  }
  ~FEHLERSCHRITT() { File_Fehlerpunkt_Setzen(nullptr); }
  FEHLERSCHRITT(const FEHLERSCHRITT&) = delete;
  FEHLERSCHRITT& operator=(const FEHLERSCHRITT&) = delete;
  bool Getroffen() const { return ZAEHLUNG::Getroffen; }
};

struct SICHERUNGSFALL {
  std::string Verzeichnis;                       // where the save writes
  std::function<void(int fassung)> Speichern;    // saves content 0 (the old) or 1 (the new)
  std::function<std::string()> Zustand;          // what a fresh load finds now
  int Zufaellige_Abbrueche = 150;
  unsigned Saat = 1;
};

// Ends a child's save of the new content just before its step `schritt`.
inline bool Toeten_Bei(const SICHERUNGSFALL& fall, int schritt) {
  const pid_t kind = fork();
  if (kind == 0) {
    ZAEHLUNG::Schritte = 0;
    ZAEHLUNG::Toedlich = schritt;
    File_Fehlerpunkt_Setzen(ZAEHLUNG::Toeten);
    fall.Speichern(1);
    _exit(0);
  }
  int status = 0;
  waitpid(kind, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A child saves the new and the old content by turns until it is killed
// `verzoegerung` after its start.
inline bool Toeten_Nach(const SICHERUNGSFALL& fall, std::chrono::microseconds verzoegerung) {
  int rohr[2];
  if (pipe(rohr) != 0) return false;
  const pid_t kind = fork();
  if (kind == 0) {
    close(rohr[0]);
    const char los = 1;
    if (write(rohr[1], &los, 1) != 1) _exit(1);
    for (int fassung = 1;; fassung ^= 1) fall.Speichern(fassung);
  }
  close(rohr[1]);
  char los = 0;
  const bool gestartet = read(rohr[0], &los, 1) == 1;
  close(rohr[0]);
  std::this_thread::sleep_for(verzoegerung);
  kill(kind, SIGKILL);
  int status = 0;
  waitpid(kind, &status, 0);
  return gestartet && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// After a kill: the content is whole, and the next save (of the old content,
// once every leftover is old enough to be stale) leaves only the files of a
// clean save.
inline void Nachsehen(const SICHERUNGSFALL& fall, const std::string& alt, const std::string& neu,
                      const std::vector<std::string>& sauber, const std::string& wo, int* alte, int* neue) {
  const std::string ist = fall.Zustand();
  EXPECT_TRUE(ist == alt || ist == neu) << wo << ": a mixed or broken content";
  *alte += ist == alt;
  *neue += ist == neu;
  Altern(fall.Verzeichnis);
  fall.Speichern(0);
  EXPECT_EQ(Dateien(fall.Verzeichnis), sauber) << wo << ": left behind after the next save";
}

inline void Pruefen(const SICHERUNGSFALL& fall) {
  fall.Speichern(1);
  const std::string neu = fall.Zustand();
  const auto anfang = std::chrono::steady_clock::now();
  fall.Speichern(0);
  const auto dauer = std::chrono::steady_clock::now() - anfang;
  const std::string alt = fall.Zustand();
  ASSERT_NE(alt, neu);
  const std::vector<std::string> sauber = Dateien(fall.Verzeichnis);

  std::array<int, Dateischritte> arten = Schritte_Zaehlen([&] { fall.Speichern(1); });
  fall.Speichern(0);
  int schritte = 0;
  for (int n : arten) schritte += n;
  ASSERT_GT(schritte, 0);
  int alte = 0, neue = 0;
  for (int schritt = 0; schritt < schritte; ++schritt) {
    EXPECT_TRUE(Toeten_Bei(fall, schritt)) << "the save ended before its step " << schritt;
    Nachsehen(fall, alt, neu, sauber, "killed at step " + std::to_string(schritt), &alte, &neue);
  }
  // The steps reach from before the new content is in place to after it.
  EXPECT_GT(alte, 0);
  EXPECT_GT(neue, 0);

  // Random moments spread over a few saves of the child.
  std::mt19937 zufall(fall.Saat);
  const auto spanne = std::chrono::duration_cast<std::chrono::microseconds>(dauer).count() * 4 + 1;
  std::uniform_int_distribution<long> verzoegerung(0, spanne);
  for (int r = 0; r < fall.Zufaellige_Abbrueche; ++r) {
    const std::chrono::microseconds warten(verzoegerung(zufall));
    EXPECT_TRUE(Toeten_Nach(fall, warten));
    Nachsehen(fall, alt, neu, sauber, "killed after " + std::to_string(warten.count()) + " us", &alte, &neue);
  }
}

}  // namespace abbruchtest
