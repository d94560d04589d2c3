// Process-wide letters that carry three user preferences into the number,
// unit and formatting layers.
//
// The settings record owns the preferences, but the layers below it must not
// depend on it, so the current choices live here as plain bytes: the result
// rounding letter (which also drives the number engine's output rounding),
// the unit exponent style letter and the radix character. They are read at
// every call by the code that formats numbers and units. Like the rest of the
// engine's global state they are set on the GUI thread only and are not
// locked; the radix character alone is also read on other threads (the
// expression scanner, which the history export's writer runs), so it is
// held as an atomic byte.
#pragma once

// Rounding of displayed digits: 'a' half away from zero, 'e' half even,
// 'z' toward zero, 'p' toward positive infinity, 'm' toward negative
// infinity. Starts as 'a'.
char resultRoundingLetter();

// Stores a rounding letter and sets the number engine's output rounding mode
// to match it. Anything that is not one of the five letters is ignored and
// answers false, so the letter and the engine can never disagree.
bool setResultRoundingLetter(char letter);

// The engine's output rounding mode for a rounding letter: 'e' 0, 'a' 1,
// 'z' 2, 'p' 3, 'm' 4; -1 for any other character.
int engineRoundingModeForLetter(char letter);

// How negative unit exponents are written: 's' as superscripts, 'f' as a
// fraction. Starts as 's'.
char unitExponentStyleLetter();
void setUnitExponentStyleLetter(char letter);

// The stored radix character: 0 automatic (the system locale's decimal
// point), '.', ',', or '*' for both full stop and comma. Starts as 0.
char storedRadixCharacter();

// Stores ',', '.' or '*'; any other value, 0 included, stores 0.
void setStoredRadixCharacter(char radix);
