#include "content/HomeOverview.h"

const std::array<std::array<OverviewTitle, 2>, kOverviewRows> kOverviewTitles = {{
    {{{"Życie na Marsie?", 27}, {"Age of Empires", 24}}},
    {{{"Krążek drugiej generacji", 34}, {"Insane Speedway", 20}}},
    {{{"Wizje życia po śmierci", 26}, {"Panzer General 2", 7}}},
    {{{"Biologiczny procesor", 1}, {"Imperium Galactica", 22}}},
    {{{"Piekielny trójkąt", 29}, {"Deathmatch Maker ", 25}}},
    {{{"Internet z Satelity", 21}, {"Kelvadon's Gettysburg ", 23}}},
    {{{"HTML dla bardzo początkujących", 11}, {"DVD Atakuje !", 31}}},
    {{{"Instalacja i konfiguracja modemu", 14}, {"Nowości AMD", 30}}},
    {{{"Słowniczek Internetowy", 12}, {"PC Program PAD 3D", 18}}},
}};

const std::array<OverviewSection, 4> kOverviewSections = {{
    {" Artykuły >", 0, 0, 5},
    {" Internet >", 0, 5, 4},
    {" Recenzje >", 1, 0, 6},
    {" Sprzęt >", 1, 6, 3},
}};
