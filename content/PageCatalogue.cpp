#include "content/PageCatalogue.h"

namespace {

constexpr ActionButton none{nullptr, false};
constexpr ActionButton on(const char* name) {
    return {name, true};
}
constexpr ActionButton off(const char* name) {
    return {name, false};
}

using enum PageKind;

} // namespace

// clang-format off
const std::array<PageEntry, kPageCount> kPages = {{
    {"STRONA GŁÓWNA", Home, "Index", nullptr, none, none, none, nullptr},
    {"ARTYKUŁY\\Biologiczny procesor", Article, "Artykuły 13", "Biologiczny procesor", on("OskelButton3"), on("OskelButton2"), on("OskelButton1"), "RichEdit1"},
    {"Hacker", Hacker, "Hacker", "Poradnik Hackera", off("OskelButton4"), on("OskelButton5"), on("OskelButton6"), "RichEdit2"},
    {"ARTYKUŁY\\Zmiana formatów graficznych", Article, "Artykuły 3", "Zmiana formatów graficznych", off("OskelButton9"), on("OskelButton7"), on("OskelButton8"), "RichEdit3"},
    {"ARTYKUŁY\\Solucja do Ace Ventura", Article, "Artykuły 4", "Solucja do Ace Ventura", off("OskelButton10"), on("OskelButton11"), on("OskelButton12"), "RichEdit4"},
    {"ARTYKUŁY\\Instrukcja do Emulatora Amigii", Article, "Artykuły 1", "Instrukcja do emulatora Amigii UAE", off("OskelButton13"), on("OskelButton14"), on("OskelButton15"), "RichEdit5"},
    {"KĄCIKI\\Słowniczek", Article, "Kąciki 4", "Słowniczek", off("OskelButton16"), on("OskelButton17"), on("OskelButton18"), "RichEdit6"},
    {"RECENZJE\\Panzer General 2", Review, "Recenzje 1", "Panzer General 2", on("OskelButton19"), on("OskelButton20"), on("OskelButton21"), "RichEdit7"},
    {"ARTYKUŁY\\Mortal Kombat 4", Article, "Artykuły 5", "Mortal Kombat 4", off("OskelButton22"), on("OskelButton23"), on("OskelButton24"), "RichEdit8"},
    {"WSTĘP", Intro, "Wstęp", "Wstęp", none, none, none, "RichEdit9"},
    {"ARTYKUŁY\\E-mail", Article, "Artykuły 2", "E-mail (poczta elektroniczna)", off("OskelButton25"), on("OskelButton26"), on("OskelButton27"), "RichEdit57"},
    {"INTERNET\\HTML dla bardzo początkujących", Article, "Internet 1", "HTML dla bardzo początkujących", off("OskelButton28"), on("OskelButton29"), on("OskelButton30"), "RichEdit10"},
    {"INTERNET\\Słownik Internetowy", Article, "Internet 6", "Słowniczek Internetowy", off("OskelButton31"), on("OskelButton32"), on("OskelButton33"), "RichEdit11"},
    {"KĄCIKI\\Wszystko o Duchach", Article, "Kąciki 1", "Wszystko o Duchach", off("OskelButton34"), on("OskelButton35"), on("OskelButton36"), "RichEdit12"},
    {"INTERNET\\Instalacja i konfiguracja modemu", Article, "Internet 2", " Instalacja i konfiguracja modemu", off("OskelButton37"), on("OskelButton38"), on("OskelButton39"), "RichEdit13"},
    {"INTERNET\\Podłączenie w Windows 95", Article, "Internet 4", "Podłączenie do Internetu dla Win 95", off("OskelButton40"), on("OskelButton41"), on("OskelButton42"), "RichEdit14"},
    {"INTERNET\\Podłączenie w Windows 98", Article, "Internet 5", "Podłączenie do Internetu dla Win 98", off("OskelButton43"), on("OskelButton44"), on("OskelButton45"), "RichEdit15"},
    {"SPRZET\\Fly Video II firmy LifeView ", Article, "Sprzęt 1", "Test tunera Fly Video II firmy LifeView ", on("OskelButton46"), on("OskelButton47"), on("OskelButton48"), "RichEdit16"},
    {"SPRZET\\PC Program PAD 3D", Article, "Sprzęt 2", "PC Program PAD 3D", on("OskelButton49"), on("OskelButton50"), on("OskelButton51"), "RichEdit17"},
    {"SPRZET\\Microsoft InteliMouse TrackBall ", Article, "Sprzęt 3", "Microsoft InteliMouse TrackBall ", on("OskelButton52"), on("OskelButton53"), on("OskelButton54"), "RichEdit18"},
    {"RECENZJE\\Insane Speedway", Review, "Recenzje 2", "Insane Speedway", on("OskelButton55"), on("OskelButton56"), on("OskelButton57"), "RichEdit19"},
    {"INTERNET\\Internet z satelity", Article, "Internet 3", "Internet z Satelity", off("OskelButton58"), on("OskelButton59"), on("OskelButton60"), "RichEdit20"},
    {"RECENZJE\\Imperium Galactica", Review, "Recenzje 3", "Imperium Galactica", on("OskelButton61"), on("OskelButton62"), on("OskelButton63"), "RichEdit21"},
    {"RECENZJE\\Kelvadon's Gettysburg ", Review, "Recenzje 4", "Kelvadon's Gettysburg ", on("OskelButton64"), on("OskelButton65"), on("OskelButton66"), "RichEdit22"},
    {"RECENZJE\\Age of Emipres", Review, "Recenzje 5", "Age of Empires", on("OskelButton67"), on("OskelButton68"), on("OskelButton69"), "RichEdit23"},
    {"RECENZJE\\Deathmatch Maker ", Review, "Recenzje 6", "Deathmatch Maker ", off("OskelButton70"), on("OskelButton71"), on("OskelButton72"), "RichEdit24"},
    {"ARTYKUŁY\\Wizje życia po śmierci", Article, "Artykuły 6", "Wizje życia po śmierci - NDE", off("OskelButton73"), on("OskelButton74"), on("OskelButton75"), "RichEdit25"},
    {"ARTYKUŁY\\Życie na Marsie?", Article, "Artykuły 7", "Życie na Marsie?", off("OskelButton76"), on("OskelButton77"), on("OskelButton78"), "RichEdit26"},
    {"ARTYKUŁY\\Sztuczki dla użytkownków Win95", Article, "Artykuły 8", "Sztuczki dla użytkowników Windows 95", off("OskelButton79"), on("OskelButton80"), on("OskelButton81"), "RichEdit27"},
    {"ARTYKUŁY\\Piekielny trójkąt", Article, "Artykuły 9", "Piekielny trójkąt", on("OskelButton82"), on("OskelButton83"), on("OskelButton84"), "RichEdit28"},
    {"SPRZĘT\\Nowości AMD", Article, "Sprzęt 4", "Nowości AMD", off("OskelButton85"), on("OskelButton86"), on("OskelButton87"), "RichEdit29"},
    {"SPRZĘT\\DVD Atakuje", Article, "Sprzęt 5", "DVD Atakuje !", off("OskelButton88"), on("OskelButton89"), on("OskelButton90"), "RichEdit30"},
    {"ARTYKUŁY\\Obejrzeć film na DVD", Article, "Artykuły 10", "Obejrzeć film na DVD", off("OskelButton91"), on("OskelButton92"), on("OskelButton93"), "RichEdit31"},
    {"ARTYKUŁY\\Optymalizacja Windows", Article, "Artykuły 11", "Optymalizacja Windows", off("OskelButton94"), on("OskelButton95"), on("OskelButton96"), "RichEdit32"},
    {"ARTYKUŁY\\Krążek drugiej generacji", Article, "Artykuły 12", "Krążek drugiej generacji", on("OskelButton97"), on("OskelButton98"), on("OskelButton99"), "RichEdit33"},
    {"KĄCIKI\\Humor", Article, "Kąciki 2", "Humor", off("OskelButton106"), on("OskelButton107"), on("OskelButton108"), "RichEdit36"},
    {"KĄCIKI\\Tips & Triks", Tips, "Kąciki 3", "Cool Tips", off("OskelButton109"), on("OskelButton110"), on("OskelButton111"), nullptr},
    {"INTERNET\\Linki", Links, "Internet 7", "Linki do stron WWW", off("OskelButton112"), off("OskelButton113"), on("OskelButton114"), nullptr},
    {"OGŁOSZENIA", Announcements, "Ogłoszenia", nullptr, none, none, none, nullptr},
}};
// clang-format on
