#include "windows/Forms.h"

TSTART* START = nullptr;
TFORM1* FORM1 = nullptr;
TREDAKCJA* REDAKCJA = nullptr;
TZDJECIE* ZDJECIE = nullptr;
TOpcje* Opcje = nullptr;
