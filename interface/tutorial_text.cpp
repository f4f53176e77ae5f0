/*
 * Holds the tutorial's words and where its callouts stand, as constant data with no code that
 * runs. A page number ties the parts together: a callout carries it in its page field, while a
 * body has it as its index, 0 to 10, in both languages. The Italian strings double as keys,
 * because traduttore compares whole texts, so a changed letter or blank makes a different key. The
 * header must stay included here: its extern declarations give these const arrays external
 * linkage, which a const at namespace scope lacks by default.
 */
#include "interface/tutorial_text.h"

namespace hm {

// The rows run in ascending page order, and a text may repeat, as Cambia Immagine does twice on
// page 0, so the text alone doesn't identify a callout. ax and ay divide the size, so a larger
// number lies nearer the left or top edge: with ww 1280 and hh 680, the row for Armatura (1.6,
// 3.4) is anchored at 800, 200, and an ax of 1.12 lands near the right edge. Neither may be zero.
// A text reworded here needs the same wording in the English table's key, or traduttore hands back
// the Italian.
const TutorialCallout kTutorialCallouts[] = {
    {0, "Chiudi Tutorial", 9.5, 6.3, 200},
    {0, "Cambia Immagine", 9.5, 2.1, 200},
    {0, "Espandi Menu Risorse", 3.5, 8.5, 300},
    {0, "Villaggio", 2.7, 2.45, 350},
    {0, "Mostra Vilaggio/Mappa Mondo", 1.7, 22, 200},
    {0, "Espandi Menu Eroi", 1.8, 6.5, 200},
    {0, "Cambia Immagine", 1.12, 2.1, 200},
    {1, "Meridiana", 1.8, 7.8, 200},
    {1, "Effetto Cambio Stagione", 1.35, 1.76, 200},
    {2, "Assumi Abitante Paga 25 Frumento Max 100 Abitanti", 3.5, 4.2, 350},
    {2, "Risorsa: Legno", 2.5, 2.45, 350},
    {2, "Risorsa: Ferro", 2.9, 1.7, 350},
    {2, "Risorsa: Frumento", 1.35, 3.5, 350},
    {2, "Risorsa: Carne", 1.35, 2.4, 300},
    {3, "Manca Risorsa", 1.4, 8, 200},
    {3, "Nome (Blu:Maschio Viola:Femmina) ed Età", 2, 4.25, 450},
    {3, "Chiudi Menu", 8, 3.8, 200},
    {3, "Soldi", 2.4, 1.56, 350},
    {3, "Felicità", 1.35, 1.8, 350},
    {4, "Integrità Casa: Influisce la Produzione", 1.8, 4.25, 450},
    {5, "Ammira Passione", 2.25, 7.5, 200},
    {5, "Prodotto Comprato", 1.8, 3.5, 450},
    {5, "Bottone Guarda Amico", 1.5, 1.63, 350},
    {6, "Nave", 3.9, 5.8, 200},
    {6, "Carro", 2.25, 3.7, 450},
    {6, "Bottoni Assegna Nave / Carro", 1.525, 2.1, 350},
    {7, "Non Possiede Arma e Armatura", 1.5, 15.5, 400},
    {7, "Segnalino Eroe", 1.4, 7, 200},
    {7, "Arma", 2.4, 3.4, 450},
    {7, "Armatura", 1.6, 3.4, 450},
    {7, "Numero Soldati", 2.25, 2.05, 150},
    {7, "Avvia Spedizione Dungeon", 1.4, 1.75, 350},
    {8, "Forziere", 1.6, 15, 400},
    {8, "Segnalino Eroe", 2.2, 3.6, 450},
    {8, "Scappa", 2.4, 1.85, 450},
    {8, "Bottino", 1.65, 1.85, 450},
    {9, "Prigioniero", 1.9, 10, 400},
    {9, "Completamento Casa", 2.7, 5, 400},
    {9, "Il Prigioniero diventa un'Abitante e fa Costruire la sua Casa", 2.2, 1.9, 450},
    {10, "Eroe che Cavalca", 1.3, 15, 400},
    {10, "Uovo trovato nel Forziere", 1.65, 3.8, 450},
    {10, "Bottone Uovo: Quando è al 100% Assegna Bestia a Eroe", 2.5, 2, 450},
};
// Counted from the array itself, so a new row needs no second edit. The division has to stand
// after the full definition: the header declares the array without a bound, and sizeof can't be
// applied to such an incomplete type. With 8-byte pointers and doubles a row takes 40 bytes, 4 for
// page, 4 of padding and four fields of 8, so 42 rows make 1680 bytes and 1680 / 40 gives 42.
const std::size_t kTutorialCalloutCount = sizeof kTutorialCallouts / sizeof kTutorialCallouts[0];

// Each body is three sentences joined end to end, the first two ending in a blank.
const char* const kTutorialBodyIt[11] = {
    "Benvenuto a Hollowmere! Il villaggio cresce con il lavoro dei suoi abitanti: scelgono un "
    "lavoro, crescono, stringono amicizie e trovano un compagno per la vita con cui avere figli. "
    "Fuori dalle mura ti aspettano dungeon pieni di mostri, prigionieri da salvare e bestie da allevare.",
    "La meridiana accelera il tempo: x1, x4, x8. "
    "Le stagioni si susseguono e cambiano l'aspetto del villaggio. "
    "A seconda dell'ora gli abitanti lavorano, si svagano o riposano.",
    "Le risorse fanno crescere il villaggio e ne esistono di molti tipi. "
    "Legno, ferro, frumento e carne sono le risorse primarie. "
    "Da queste si ottengono tutte le altre.",
    "Tocca un abitante per vederne le informazioni. "
    "I bottoni accanto ad amico, partner, figlio o genitore mostrano quell'abitante. "
    "Un lavoro uguale alla passione dona un bonus di felicità.",
    "Tocca una casa per vederne la produzione e il consumo orari, i lavoratori e l'orario del turno, "
    "che cambi con i bottoni + e -. "
    "L'integrità della casa influisce sulla produzione e i muratori la mantengono.",
    "Lavorando si guadagnano soldi, spesi in prodotti che danno un bonus di felicità. "
    "Un abitante più felice lavora meglio e vive più a lungo. "
    "Un amico, un partner, un figlio e ammirare la propria passione aumentano la felicità.",
    "Con i bottoni dai a un abitante una nave o un carro. "
    "La nave attraversa l'acqua e rende il pescatore più produttivo; il carro fa trasportare di più a "
    "boscaioli e minatori. "
    "Entrambi si consumano e possono rompersi.",
    "Arma e armatura aumentano il danno e la vita di un soldato. "
    "Una spedizione esplora un dungeon. "
    "Prima di partire controlla l'equipaggiamento e la composizione della squadra.",
    "Nel dungeon l'eroe selezionato cammina dove tocchi e i soldati combattono i mostri che vedono. "
    "La squadra può scappare in ogni momento e il bottino viene diviso tra i suoi membri; se l'eroe "
    "muore i soldati scappano. "
    "I forzieri contengono risorse, soldi e altro.",
    "I prigionieri salvati nei dungeon tornano a casa con la squadra e sbloccano nuove case e lavori. "
    "I muratori costruiscono la casa del prigioniero con le risorse del villaggio. "
    "La casa dei muratori mostra a che punto è la costruzione.",
    "Con la casa Alleva Bestie sbloccata, le uova trovate nei dungeon si schiudono. "
    "Gli allevatori nutrono le bestie e le curano. "
    "Solo gli eroi le cavalcano, una bestia per eroe alla volta, assegnata con il bottone della bestia.",
};

// Entry i must translate kTutorialBodyIt[i], since traduttore pairs the two arrays by index alone:
// entry 1 of the Italian, on the meridiana, finds entry 1 here, on the sundial. Swapping two
// entries in one array still compiles and shows the wrong page's text. Adjacent literals are
// joined by the compiler and only a comma ends a body, so a comma left out merges two bodies and
// leaves the last entry null, which traduttore's map can't take as a string_view. A twelfth page
// needs the array bounds and traduttore's loop of 11 raised together.
const char* const kTutorialBodyEn[11] = {
    "Welcome to Hollowmere! The village grows by the work of its villagers: they choose a job, grow "
    "up, make friends and find a partner for life to have children with. "
    "Beyond the walls, dungeons full of monsters, prisoners to rescue and beasts to raise await you.",
    "The sundial speeds time up: x1, x4, x8. "
    "The seasons follow one another and change the village's look. "
    "By the hour, villagers work, relax or rest.",
    "Resources make the village grow, and there are many kinds of them. "
    "Wood, iron, wheat and meat are the primary resources. "
    "All the others are made from them.",
    "Tap a villager to see its information. "
    "The buttons beside friend, partner, child or parent show that villager. "
    "A job that matches the passion gives a happiness bonus.",
    "Tap a house to see its hourly production and consumption, its workers and its shift hours, which "
    "the + and - buttons change. "
    "The house's integrity affects production, and the masons maintain it.",
    "Work earns money, spent on products that give a happiness bonus. "
    "A happier villager works better and lives longer. "
    "A friend, a partner, a child and admiring one's passion raise happiness.",
    "The buttons give a villager a ship or a wagon. "
    "The ship crosses water and makes the fisherman more productive; the wagon lets woodcutters and "
    "miners carry more. "
    "Both wear out and can break.",
    "Weapon and armour raise a soldier's damage and life. "
    "An expedition explores a dungeon. "
    "Before leaving, check the equipment and the make-up of the squad.",
    "In a dungeon the selected hero walks where you tap and the soldiers fight the monsters they see. "
    "The squad can escape at any time and the loot is shared among its members; when the hero dies "
    "the soldiers escape. "
    "Chests hold resources, money and more.",
    "Prisoners rescued in dungeons come home with the squad and unlock new houses and jobs. "
    "The masons build the prisoner's house from the village's resources. "
    "The masons' house shows how far the building has come.",
    "With the Beastmaster house unlocked, eggs found in dungeons hatch. "
    "The breeders feed the beasts and heal them. "
    "Only heroes ride them, one beast per hero at a time, given with the beast's button.",
};

}  // namespace hm
