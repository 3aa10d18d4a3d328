// A temporary program directory with an empty "Ressourcen/Spiellogik" folder
// for one test, made the program directory while the test runs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ovalis/pfad.h"

// Owns the directory from constructor to destructor. The tests use the paths and file helpers in
// between, always with names relative to the Spiellogik folder.
class LOGIKVERZEICHNIS {
 public:
  // In the system's temporary directory, or below `ort`.
  explicit LOGIKVERZEICHNIS(const std::string& ort = std::filesystem::temp_directory_path().string()) {
    std::string muster = ort + "/welo-logik-XXXXXX";
    // mkdtemp writes the chosen name over the six X, so it needs a writable buffer.
    wurzel_ = mkdtemp(muster.data());
    std::filesystem::create_directories(Spiellogik());
    Path_Set_Program(wurzel_.c_str());
  }
  ~LOGIKVERZEICHNIS() {
    Path_Set_Program(nullptr);
    // remove_all needs write and search rights on the folder, which a test may have taken away.
    std::filesystem::permissions(Spiellogik(), std::filesystem::perms::owner_all);
    std::filesystem::remove_all(wurzel_);
  }
  // A copy would delete the same directory a second time.
  LOGIKVERZEICHNIS(const LOGIKVERZEICHNIS&) = delete;
  LOGIKVERZEICHNIS& operator=(const LOGIKVERZEICHNIS&) = delete;

  std::string Wurzel() const { return wurzel_; }
  std::string Spiellogik() const { return wurzel_ + "/Ressourcen/Spiellogik"; }
  std::string Datei(const std::string& name) const { return Spiellogik() + "/" + name; }

  std::string Lesen(const std::string& name) const {
    std::ifstream datei(Datei(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  }
  void Schreiben(const std::string& name, const std::string& inhalt) const {
    // The temporary stream closes at the end of the statement, so the content can be read back at
    // once.
    std::ofstream(Datei(name), std::ios::binary) << inhalt;
  }
  bool Gibt_Es(const std::string& name) const { return std::filesystem::exists(Datei(name)); }

 private:
  std::string wurzel_;
};
