// A fresh temporary directory per test, removed afterwards, and a way to set
// an environment variable for the length of one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

class TESTVERZEICHNIS {
 public:
  // In the system's temporary directory, or below `ort`.
  explicit TESTVERZEICHNIS(const std::string& ort = std::filesystem::temp_directory_path().string()) {
    std::string muster = ort + "/welo-test-XXXXXX";
    pfad_ = mkdtemp(muster.data());
  }
  ~TESTVERZEICHNIS() { std::filesystem::remove_all(pfad_); }
  TESTVERZEICHNIS(const TESTVERZEICHNIS&) = delete;
  TESTVERZEICHNIS& operator=(const TESTVERZEICHNIS&) = delete;

  // The directory with a trailing "/", as the path record holds it.
  std::string Verzeichnis() const { return pfad_ + "/"; }
  std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }

 private:
  std::string pfad_;
};

inline std::string Datei_Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

inline void Datei_Schreiben(const std::string& name, const std::string& inhalt) {
  std::ofstream(name, std::ios::binary) << inhalt;
}

class UMGEBUNG {
 public:
  UMGEBUNG(const char* name, const char* wert) : name_(name) {
    if (const char* alt = std::getenv(name)) alt_ = alt;
    if (wert != nullptr)
      setenv(name, wert, 1);
    else
      unsetenv(name);
  }
  ~UMGEBUNG() {
    if (alt_)
      setenv(name_.c_str(), alt_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  UMGEBUNG(const UMGEBUNG&) = delete;
  UMGEBUNG& operator=(const UMGEBUNG&) = delete;

 private:
  std::string name_;
  std::optional<std::string> alt_;
};
