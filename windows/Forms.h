#pragma once

// The program's five windows, reachable by name from every handler; they exist from
// start-up to the end of the program.
class TSTART;
class TFORM1;
class TREDAKCJA;
class TZDJECIE;
class TOpcje;

extern TSTART* START;
extern TFORM1* FORM1;
extern TREDAKCJA* REDAKCJA;
extern TZDJECIE* ZDJECIE;
extern TOpcje* Opcje;
