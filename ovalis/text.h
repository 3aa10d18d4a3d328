// The text conversion for display and the layer's small string, number and
// memory utilities.
#pragma once

#include <cstddef>

// Converts a stored text for display: the escapes "@a" "@o" "@u" "@A" "@O"
// "@U" "@s" "@c" "@C", "@=" (#), "@@", and "@" with an accent (` ´ ^) and a
// vowel become their characters. The result is UTF-8; a raw Latin-1 byte of
// the source becomes its UTF-8 form, valid UTF-8 is copied unchanged. Writes
// at most groesse bytes including the terminating zero, never a partial
// character, and returns the length of the whole conversion (without the
// zero), so String_Convert(nullptr, text, 0) + 1 is the size it needs.
// The destination may be the source itself.
long String_Convert(char* ziel, const char* quelle, std::size_t groesse);

void String_Copy(char* ziel, const char* quelle);
// Exactly n bytes: the source, then zeros; no terminator when the source has
// n or more characters.
void String_Copy_Fixed(char* ziel, const char* quelle, short n);
void String_Concat(char* ziel, const char* quelle);
short String_Length(const char* text);
// 0 when equal, else the difference of the first differing bytes (unsigned).
short String_Compare(const char* a, const char* b);
// The decimal number at the start (leading blanks and a sign allowed, 0 when
// there is none); values beyond the 16-bit range are clamped.
short String_As_Integer(const char* text);
// The next token, splitting the text in place; null continues the last text.
char* String_strtok(char* text, const char* trenner);

short INTEGER_Max(short a, short b);
short INTEGER_Min(short a, short b);
short INTEGER_Betrag(short a);  // |-32768| is clamped to 32767
double REAL_Cos(double winkel);
double REAL_ArcSin(double wert);

// A new block of `groesse` bytes, null when memory is exhausted or the size
// is negative; Mem_Free ignores null.
void* Mem_Alloc(long groesse);
void Mem_Free(void* block);
