/*
 * Turns stored texts with "@" escapes into UTF-8 and offers small string, number and memory
 * helpers. String_Convert reads one character at a time with Lesen, resolves escapes through
 * Einfaches_Escape, Akzent and Akzentvokal, and hands the resulting codes to an AUSGABE, which
 * encodes, limits and counts them. String_strtok keeps its place in a static variable between
 * calls; the other functions carry no state over.
 */
#include "ovalis/text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ovalis/assertion.h"

namespace {

// Laenge is the number of source bytes used, 1 to 4, so the reader always moves on.
struct ZEICHEN {
  unsigned long Code;
  int Laenge;
};

// A valid UTF-8 sequence is one character; any other byte is Latin-1.
ZEICHEN Lesen(const unsigned char* s) {
  const unsigned char b = s[0];
  if (b < 0x80) return {b, 1};
  int folge;
  unsigned long code, minimum;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (b >= 0xC2 && b <= 0xDF) {
    folge = 1, code = b & 0x1Fu, minimum = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    folge = 2, code = b & 0x0Fu, minimum = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    folge = 3, code = b & 0x07u, minimum = 0x10000;
  } else {
    return {b, 1};
  }
  for (int i = 1; i <= folge; ++i) {
    // The terminating zero is no continuation byte either, so a sequence cut off by the end of the
    // text stops here and nothing behind the zero is read.
    if ((s[i] & 0xC0) != 0x80) return {b, 1};
    // Each following byte adds six bits: 0xC3 0xA4 starts with 3 and gives 3 * 64 + 0x24 = 0xE4.
    code = (code << 6) | (s[i] & 0x3Fu);
  }
  // Overlong forms, surrogates and codes above 0x10FFFF count as a single Latin-1 byte; the bytes
  // after it are then read on their own.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {b, 1};
  return {code, folge + 1};
}

// laenge_ counts the whole conversion, geschrieben_ just the bytes stored, so the needed size is
// known even when the buffer is too small.
class AUSGABE {
 public:
  AUSGABE(char* ziel, std::size_t groesse) : ziel_(ziel), groesse_(ziel == nullptr ? 0 : groesse) {}

  void Zeichen(unsigned long code) {
    char bytes[4];
    int n;
    if (code < 0x80) {
      bytes[0] = static_cast<char>(code), n = 1;
    } else if (code < 0x800) {
      bytes[0] = static_cast<char>(0xC0 | (code >> 6)), n = 2;
    } else if (code < 0x10000) {
      bytes[0] = static_cast<char>(0xE0 | (code >> 12)), n = 3;
    } else {
      bytes[0] = static_cast<char>(0xF0 | (code >> 18)), n = 4;
    }
    // The remaining bytes take six bits each, highest first: 0x20AC becomes 0xE2 0x82 0xAC.
    for (int i = 1; i < n; ++i) bytes[i] = static_cast<char>(0x80 | ((code >> (6 * (n - 1 - i))) & 0x3F));
    // Once a character did not fit, nothing after it is written either.
    const std::size_t neu = laenge_ + static_cast<std::size_t>(n);
    // The 1 keeps room for the terminating zero. With 3 bytes, "a" fits, but a following two-byte
    // character would need 4 and is left out whole.
    if (voll_ || neu + 1 > groesse_) {
      voll_ = true;
    } else {
      std::memcpy(ziel_ + laenge_, bytes, static_cast<std::size_t>(n));
      geschrieben_ = neu;
    }
    laenge_ = neu;
  }

  long Ende() {
    if (groesse_ > 0) ziel_[geschrieben_] = '\0';
    return static_cast<long>(laenge_);
  }

 private:
  char* ziel_;
  std::size_t groesse_;
  std::size_t laenge_ = 0;
  std::size_t geschrieben_ = 0;
  bool voll_ = false;
};

unsigned long Einfaches_Escape(unsigned long c) {
  switch (c) {
    case 'a': return 0xE4;
    case 'o': return 0xF6;
    case 'u': return 0xFC;
    case 'A': return 0xC4;
    case 'O': return 0xD6;
    case 'U': return 0xDC;
    case 's': return 0xDF;
    case 'c': return 0xE7;
    case 'C': return 0xC7;
    case '=': return '#';
    // Any other character stands for itself, so "@@" gives "@" and an unknown escape loses just
    // its "@".
    default: return c;
  }
}

// Index 0 grave, 1 acute, 2 circumflex; -1 for no accent.
int Akzent(unsigned long c) {
  if (c == '`') return 0;
  if (c == 0xB4) return 1;
  if (c == '^') return 2;
  return -1;
}

// The accented vowel, or 0 when c is none of the ten vowels.
unsigned long Akzentvokal(int akzent, unsigned long c) {
  static const char vokale[] = "AEIOUaeiou";
  static const unsigned char codes[3][10] = {
      {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9},
      {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xE1, 0xE9, 0xED, 0xF3, 0xFA},
      {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB},
  };
  // The columns of codes follow the order of vokale: "e" is index 6, with a grave accent 0xE8.
  for (int i = 0; i < 10; ++i)
    if (c == static_cast<unsigned char>(vokale[i])) return codes[akzent][i];
  return 0;
}

// Tests two half-open byte ranges, the source with its terminating zero. Integers are compared
// because ordering pointers into different objects is not defined by the language.
bool Ueberlappen(const char* ziel, std::size_t groesse, const char* quelle) {
  if (ziel == nullptr) return false;
  const auto z = reinterpret_cast<std::uintptr_t>(ziel);
  const auto q = reinterpret_cast<std::uintptr_t>(quelle);
  return z < q + std::strlen(quelle) + 1 && q < z + groesse;
}

}  // namespace

long String_Convert(char* ziel, const char* quelle, std::size_t groesse) {
  if (quelle == nullptr) return Assertion_Failed();
  // The result can be longer than the source, so an in-place conversion
  // reads from a copy.
  if (Ueberlappen(ziel, groesse, quelle)) {
    const std::string kopie(quelle);
    // The copy has its own storage, so this recursion goes one level deep.
    return String_Convert(ziel, kopie.c_str(), groesse);
  }
  AUSGABE aus(ziel, groesse);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(quelle);
  while (*s != 0) {
    const ZEICHEN c = Lesen(s);
    s += c.Laenge;
    if (c.Code != '@') {
      aus.Zeichen(c.Code);
      continue;
    }
    if (*s == 0) break;  // an escape at the very end is dropped
    const ZEICHEN e = Lesen(s);
    s += e.Laenge;
    const int akzent = Akzent(e.Code);
    if (akzent < 0) {
      aus.Zeichen(Einfaches_Escape(e.Code));
      continue;
    }
    if (*s == 0) break;
    const ZEICHEN v = Lesen(s);
    s += v.Laenge;
    const unsigned long vokal = Akzentvokal(akzent, v.Code);
    if (vokal != 0) {
      aus.Zeichen(vokal);
    } else {
      // No vowel follows, so accent and character are both kept: "@^x" gives "^x".
      aus.Zeichen(e.Code);
      aus.Zeichen(v.Code);
    }
  }
  return aus.Ende();
}

void String_Copy(char* ziel, const char* quelle) {
  if (ziel == nullptr || quelle == nullptr) {
    Assertion_Failed();
    return;
  }
  // memmove allows the two texts to overlap; the destination must have room for the zero too.
  std::memmove(ziel, quelle, std::strlen(quelle) + 1);
}

void String_Copy_Fixed(char* ziel, const char* quelle, short n) {
  if (ziel == nullptr || quelle == nullptr || n < 0) {
    Assertion_Failed();
    return;
  }
  std::strncpy(ziel, quelle, static_cast<std::size_t>(n));
}

void String_Concat(char* ziel, const char* quelle) {
  if (ziel == nullptr || quelle == nullptr) {
    Assertion_Failed();
    return;
  }
  // The destination must have room for both texts and must not overlap the source.
  std::strcat(ziel, quelle);
}

short String_Length(const char* text) {
  if (text == nullptr) return Assertion_Failed();
  const std::size_t n = std::strlen(text);
  return static_cast<short>(n > 32767 ? 32767 : n);
}

short String_Compare(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) {
    Assertion_Failed();
    // Null sorts before any text, and two nulls are equal.
    return static_cast<short>(a == b ? 0 : (a == nullptr ? -1 : 1));
  }
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) ++x, ++y;
  return static_cast<short>(*x - *y);
}

short String_As_Integer(const char* text) {
  if (text == nullptr) return Assertion_Failed();
  while (*text == ' ' || *text == '\t') ++text;
  const bool negativ = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  long wert = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if (wert <= 32768) wert = wert * 10 + (*text - '0');
  if (negativ) wert = -wert;
  if (wert > 32767) wert = 32767;
  if (wert < -32768) wert = -32768;
  return static_cast<short>(wert);
}

char* String_strtok(char* text, const char* trenner) {
  // One position for the whole program: starting a second text abandons the first, and the text
  // must stay alive and writable between calls.
  static char* rest = nullptr;
  if (trenner == nullptr) {
    Assertion_Failed();
    return nullptr;
  }
  char* s = text != nullptr ? text : rest;
  if (s == nullptr) return nullptr;
  s += std::strspn(s, trenner);
  if (*s == '\0') {
    rest = nullptr;
    return nullptr;
  }
  char* ende = s + std::strcspn(s, trenner);
  if (*ende != '\0') {
    *ende = '\0';
    rest = ende + 1;
  } else {
    rest = nullptr;
  }
  return s;
}

short INTEGER_Max(short a, short b) { return a > b ? a : b; }
short INTEGER_Min(short a, short b) { return a < b ? a : b; }
short INTEGER_Betrag(short a) { return static_cast<short>(a < 0 ? (a == -32768 ? 32767 : -a) : a); }
double REAL_Cos(double winkel) { return std::cos(winkel); }
double REAL_ArcSin(double wert) { return std::asin(wert); }

void* Mem_Alloc(long groesse) {
  if (groesse < 0) return nullptr;
  // A size of 0 still requests one byte, so null is not returned merely because nothing was asked
  // for.
  return std::malloc(groesse == 0 ? 1 : static_cast<std::size_t>(groesse));
}

void Mem_Free(void* block) { std::free(block); }
