/*
 * Checks the game's translator in both languages by setting Lingua in the shared Global and then
 * passing the Italian source text to traduttore. The first test walks a table of texts: in Italian
 * a text comes back as written, in English as its row says, and the support address comes back the
 * same in both. The second test covers the one text here whose answer also depends on the game's
 * state, so it opens villager panels by simulated taps before asking. Language and selection both
 * outlast a call, so each check sets what it relies on first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "interface/traduttore.h"
#include "tests/interface/selection_fixture.h"

namespace hm {
namespace {

// Every text the interface shows, by its Italian source, with the English the
// player reads; written out here, row by row, as the texts are meant to read.
struct Row {
  // Passed to traduttore as the lookup text and also expected back unchanged when Lingua is "it",
  // so it has to match the interface's spelling exactly, accents and odd wording included
  // ("Villager Aggiunto", "Mostra Vilaggio/Mappa Mondo").
  const char* italian;
  const char* english;
};
// Case and punctuation count: "Lavoro" gives "Job" while "LAVORO" gives "JOB", and "(Tap su un
// Dungeon)" loses its brackets in English while "(Tap su un Eroe)" keeps them. The loop below
// tests just the rows listed here, so a new interface text is covered by it only once it has a
// row.
const Row kRows[] = {
    // Jobs and the other texts of a villager's job.
    {"Contadino", "Farmer"},
    {"Allevatore", "Breeder"},
    {"Boscaiolo", "Woodcutter"},
    {"Minatore", "Miner"},
    {"Fabbro", "Blacksmith"},
    {"Falegname", "Carpenter"},
    {"Operaio", "Worker"},
    {"Muratore", "Bricklayer"},
    {"Costruttore Navale", "Shipbuilder"},
    {"Costruttore Carri", "Wagon Manufacturer"},
    {"Panettiere", "Baker"},
    {"Pescatore", "Fisherman"},
    {"Pescivendolo", "Fishmonger"},
    {"Fioraio", "Florist"},
    {"Apicoltore", "Beekeeper"},
    {"Alleva Bestie", "Beastmaster"},
    {"Armaiolo", "Armourer"},
    {"Accademia Maghi", "Magicians Academy"},
    {"Eroe", "Hero"},
    {"Soldato", "Soldier"},
    {"Arciere", "Archer"},
    {"Mago", "Wizard"},
    {"Disoccupato", "Unemployed"},
    {"Prigioniero", "Prisoner"},
    // Menus, dialogs, the permission screen and the loading cover.
    {"NUOVA PARTITA", "NEW GAME"},
    {"SALVA PARTITA", "SAVE GAME"},
    {"CARICA PARTITA", "LOAD GAME"},
    {"CONTINUA PARTITA", "CONTINUE GAME"},
    {"TUTORIAL", "TUTORIAL"},
    {"ASSISTENZA", "HELP"},
    {"SUPPORTACI", "SUPPORT US"},
    {"CHIUDI MENU", "CLOSE MENU"},
    {"Si", "Yes"},
    {"No", "No"},
    {"Vuoi iniziare una nuova partita?", "Do you want to start a new game?"},
    {"(I progressi non salvati andranno perduti.)", "(Unsaved progress will be lost.)"},
    {"Vuoi salvare la partita?", "Do you want to save the game?"},
    {"(Il salvataggio precedente verra' sovrascritto.)", "(The previous save will be overwritten.)"},
    {"Vuoi caricare la partita precedente?", "Do you want to load the previous game?"},
    {"Vuoi guardare le immagini del Tutorial?", "Do you want watch the Tutorial images?"},
    {"Per info, feedback o problemi contattaci:", "For info, feedback or problems contact us:"},
    {"Aiutarci a crescere", "Help us grow"},
    {"fornendo feedback e condividendo il gioco con amici e familiari.", "giving us feedback and sharing the game with friends and family."},
    {"Vuoi davvero eliminare questo Abitante?", "Do you really want kill this Villager?"},
    {"Caricamento...", "Loading..."},
    {"Ciao! Ci serve il Permesso di Archiviazione per poter salvare i dati di gioco sul tuo dispositivo.", "Hi! We need the Storage Permission to be able to save the game data on your device."},
    // Toasts and the offline message.
    {"Salvataggio Completato", "Saving Completed"},
    {"Nessun Eroe Disponibile", "No Hero Available"},
    {"Lavoro Assegnato", "Job Assigned"},
    {"Bestia Assegnata", "Beast Assigned"},
    {"Soldato Assegnato", "Soldier Assigned"},
    {"Spedizione Dungeon Avviata", "Dungeon Expedition Started"},
    {"Villager Aggiunto", "Villager Added"},
    {"CONNESSIONE INTERNET ASSENTE! PER CONTINUARE A GIOCARE RIPRISTINA LA CONNESSIONE", "NO INTERNET CONNECTION! TO CONTINUE PLAY RESTORE THE CONNECTION"},
    // The prompts of the two-step choices.
    {"Seleziona un Eroe", "Select a Hero"},
    {"(Tap su un Eroe)", "(Tap on a Hero)"},
    {"Seleziona un Dungeon da Esplorare", "Select a Dungeon to Explore"},
    {"(Tap su un Dungeon)", "Tap on a Dungeon"},
    {"Scegli un nuovo Lavoro", "Choose a new Job"},
    {"(Tap su una Casa)", "(Tap on a House)"},
    {"(Tap sul nuovo Lavoro)", "(Tap on the new Job)"},
    // Panel labels.
    {"Eroi", "Heroes"},
    {"Lavoro", "Job"},
    {"Passione", "Passion"},
    {"???", "???"},
    {"Amico", "Friend"},
    {"Partner", "Partner"},
    {"Figlio", "Child"},
    {"Madre", "Mother"},
    {"Padre", "Father"},
    {"Cambia Lavoro", "Change Job"},
    {"Assegna Eroe", "Assign Hero"},
    {"PRODUZIONE", "PRODUCTION"},
    {"CONSUMO", "CONSUMPTION"},
    {"LAVORO", "JOB"},
    {"LAVORATORI", "WORKERS"},
    {"INIZIO TURNO", "SHIFT START"},
    {"FINE TURNO", "END SHIFT"},
    // Tutorial labels.
    {"Chiudi Tutorial", "Close Tutorial"},
    {"Cambia Immagine", "Change Image"},
    {"Espandi Menu Risorse", "Expand Resources Menu"},
    {"Villaggio", "Village"},
    {"Mostra Vilaggio/Mappa Mondo", "Show Village/World Map"},
    {"Espandi Menu Eroi", "Expand Heroes Menu"},
    {"Meridiana", "Sundial"},
    {"Effetto Cambio Stagione", "Season Change Effect"},
    {"Assumi Abitante Paga 25 Frumento Max 100 Abitanti", "Hire Villager Pay 25 Wheat Max 100 Villager"},
    {"Risorsa: Legno", "Resource: Wood"},
    {"Risorsa: Ferro", "Resource: Iron"},
    {"Risorsa: Frumento", "Resource: Wheat"},
    {"Risorsa: Carne", "Resource: Meat"},
    {"Manca Risorsa", "Missing Resource"},
    {"Nome (Blu:Maschio Viola:Femmina) ed Età", "Name (Blue:Male Purple:Female) and Age"},
    {"Chiudi Menu", "Close Menu"},
    {"Soldi", "Gold"},
    {"Felicità", "Happiness"},
    {"Integrità Casa: Influisce la Produzione", "Home Integrity: Affects Production"},
    {"Ammira Passione", "Admire Passion"},
    {"Prodotto Comprato", "Purchased Product"},
    {"Bottone Guarda Amico", "Watch Friend Button"},
    {"Nave", "Ship"},
    {"Carro", "Wagon"},
    {"Bottoni Assegna Nave / Carro", "Assign Ship / Wagon Buttons"},
    {"Non Possiede Arma e Armatura", "No Weapon and Armor owned"},
    {"Segnalino Eroe", "Hero Token"},
    {"Arma", "Weapon"},
    {"Armatura", "Armor"},
    {"Numero Soldati", "Number of Soldiers"},
    {"Avvia Spedizione Dungeon", "Start Dungeon Expedition"},
    {"Forziere", "Chest"},
    {"Scappa", "Escape"},
    {"Bottino", "Loot"},
    {"Completamento Casa", "Home Completion Rate"},
    {"Il Prigioniero diventa un'Abitante e fa Costruire la sua Casa", "The Prisoner becomes a Villager and has his House built"},
    {"Eroe che Cavalca", "Riding Hero"},
    {"Uovo trovato nel Forziere", "Egg found in the Chest"},
    {"Bottone Uovo: Quando è al 100% Assegna Bestia a Eroe", "Egg Button: When at 100%, assign Beast to Hero"},
    // The house panel's title and the save messages of the game's own.
    {"Caserma", "Barracks"},
    {"Nessun salvataggio valido: nuova partita", "No valid save: a new game"},
    {"Salvataggio danneggiato: caricato il precedente", "Damaged save: the previous one was loaded"},
    {"Salvataggio danneggiato: impossibile caricarlo", "Damaged save: it cannot be loaded"},
    {"Nessun salvataggio valido: la partita continua", "No valid save: the game goes on"},
};

// Asks for each row twice, first in English and then in Italian. The "Mago" row expects "Wizard",
// which holds only while no woman's panel is open; this test opens no panel, and the woman's case
// has its own test below.
TEST(Translator, EveryTextReadsAsWrittenInItalianAndAsItsRowInEnglish) {
  test::TestGame game;
  Runtime& rt = game.rt();
  // A reference, not a copy: traduttore is given only the runtime, so the language has to be
  // changed in the runtime's own Global to reach it.
  Global& g = global_of(rt);
  for (const Row& r : kRows) {
    // Set again for each row, because the previous row left the language at "it".
    g.Lingua = "en";
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
    // wrong rows, each named by its Italian text.
    EXPECT_EQ(traduttore(rt, r.italian), r.english) << r.italian;
    g.Lingua = "it";
    EXPECT_EQ(traduttore(rt, r.italian), r.italian) << r.italian;
  }
  // The support address is the same in both languages.
  const std::string address = rt.settings().support_contact();
  // The address is read from the settings instead of being written in the table, so this check
  // still holds when the configured contact changes.
  for (const char* l : {"it", "en"}) {
    g.Lingua = l;
    EXPECT_EQ(traduttore(rt, address), address) << l;
  }
}

// "Mago" follows the sex of the villager whose panel is open.
TEST(Translator, TheMageIsAWitchForASelectedWoman) {
  // Built before the table, which copies the villager pointers s.a and s.b out of it; it must also
  // outlive the loop that uses them.
  test::SelectionGame s;
  const struct {
    const char* name;
    // Null means that no panel is opened for the row.
    villager* selected;
    // The expected answer in Italian, not the text asked for: that is "Mago" in all three rows.
    const char* italian;
    const char* english;
  } table[] = {
      {"nobody selected", nullptr, "Mago", "Wizard"},
      {"a man selected", s.a, "Mago", "Wizard"},
      {"a woman selected", s.b, "Strega", "Witch"},
  };
  // The rows share one game, so each has to begin with nothing selected, whatever the row before
  // it did.
  for (const auto& t : table) {
    s.tap_screen(test::SelectionGame::kFreeX, test::SelectionGame::kFreeY);  // nothing under the finger
    // Comes after the tap on free ground, so that the row's own villager is the selection in force
    // when the texts are asked for.
    if (t.selected) s.open_panel(t.selected);
    // ASSERT, because the wordings below mean nothing if the wrong villager is selected.
    // SeguiVillager holds an id, with NONE for nobody, and the conditional reads the id only when
    // the row has a villager.
    ASSERT_EQ(s.gui->SeguiVillager, t.selected ? t.selected->id : NONE) << t.name;
    s.g.Lingua = "it";
    // Italian is not a plain pass-through here: with s.b selected, "Mago" comes back as "Strega",
    // and as "Witch" once the language is switched below. With s.a or nobody it stays "Mago" and
    // "Wizard".
    EXPECT_EQ(traduttore(s.rt, "Mago"), t.italian) << t.name;
    s.g.Lingua = "en";
    EXPECT_EQ(traduttore(s.rt, "Mago"), t.english) << t.name;
    // Closed again, as the player leaves it.
    if (t.selected) s.tap_screen(s.panel().close.x, s.panel().close.y);
  }
}

}  // namespace
}  // namespace hm
