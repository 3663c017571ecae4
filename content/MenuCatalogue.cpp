#include "content/MenuCatalogue.h"

const std::array<DropdownMenu, kDropdownMenuCount> kDropdownMenus = {{
    {"Artykuly", "ToolbarButton973"},
    {"Recenzje", "ToolbarButton974"},
    {"Internet", "ToolbarButton975"},
    {"Sprzet", "ToolbarButton978"},
    {"Kaciki", "ToolbarButton977"},
}};

// clang-format off
const std::array<MenuEntry, kMenuEntryCount> kMenuEntries = {{
    {"Artykuly",  1, "Instrukcja do emulatora Amigii UAE",       "InstrukcjadoEmulatoraAmigii1",  5, 2},
    {"Artykuly",  2, "E-mail (poczta elektroniczna)",            "OmeczuAngliaFrancja1",         10, 2},
    {"Artykuly",  3, "Zmiana formatów graficznych",              "SolucjadoTombRaidera31",        3, 2},
    {"Artykuly",  4, "Solucja do Ace Ventura",                   "SolucjadoAceVentura1",          4, 2},
    {"Artykuly",  5, "Mortal Kombat 4",                          "MortalKombat42",                8, 2},
    {"Artykuly",  6, "Wizje życia po śmierci - NDE",             "N11",                          26, 2},
    {"Artykuly",  7, "Życie na Marsie?",                         "N21",                          27, 2},
    {"Artykuly",  8, "Sztuczki dla użytkowników Windows 95",     "N31",                          28, 2},
    {"Artykuly",  9, "Piekielny trójkąt",                        "N41",                          29, 2},
    {"Artykuly", 10, "Obejrzeć film na DVD",                     "N51",                          32, 2},
    {"Artykuly", 11, "Optymalizacja Windows",                    "N61",                          33, 2},
    {"Artykuly", 12, "Krążek drugiej generacji",                 "N71",                          34, 2},
    {"Artykuly", 13, "Biologiczny procesor",                     "N81",                           1, 2},
    {"Recenzje",  1, "Panzer General 2",                         "PanzerGeneral21",               7, 2},
    {"Recenzje",  2, "Insane Speedway",                          "N12",                          20, 2},
    {"Recenzje",  3, "Imperium Galactica",                       "N22",                          22, 2},
    {"Recenzje",  4, "Kelvadon's Gettysburg ",                   "N32",                          23, 2},
    {"Recenzje",  5, "Age of Empires",                           "N42",                          24, 2},
    {"Recenzje",  6, "Deathmatch Maker ",                        "N52",                          25, 2},
    {"Internet",  1, "HTML dla bardzo początkujących",           "gfds1",                        11, 3},
    {"Internet",  2, "Instalacja i konfiguracja modemu",         "N13",                          14, 2},
    {"Internet",  3, "Internet z Satelity",                      "InternetzSatelity1",           21, 2},
    {"Internet",  4, "Podłączenie do Internetu w Windows 95",    "N14",                          15, 2},
    {"Internet",  5, "Podłączenie do Internetu w Windows 98",    "N15",                          16, 2},
    {"Internet",  6, "Słowniczek Internetowy",                   "N16",                          12, 2},
    {"Internet",  7, "Linki do stron WWW",                       "Linki1",                       37, 2},
    {"Kaciki",    1, "Wszystko o Duchach",                       "Sowniczek1",                   13, 3},
    {"Kaciki",    2, "Humor",                                    "N18",                          35, 2},
    {"Kaciki",    3, "Cool Tips",                                "CoolTips1",                    36, 2},
    {"Kaciki",    4, "Słowniczek",                               "N110",                          6, 2},
    {"Sprzet",    1, "Test tunera Fly Video II firmy LifeView ", "N111",                         17, 2},
    {"Sprzet",    2, "PC Program PAD 3D",                        "N23",                          18, 2},
    {"Sprzet",    3, "Microsoft InteliMouse TrackBall ",         "N33",                          19, 2},
    {"Sprzet",    4, "Nowości AMD",                              "N43",                          30, 2},
    {"Sprzet",    5, "DVD Atakuje !",                            "N53",                          31, 2},
}};
// clang-format on
