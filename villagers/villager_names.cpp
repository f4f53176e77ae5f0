/*
 * Holds two constant tables of first names, one male and one female, as plain data with no logic.
 * Each entry points to a string literal, which lives for the whole run, so a pointer taken from a
 * table stays valid and must not be freed. A const array at namespace scope is private to its own
 * source file unless an extern declaration came first, so the include has to stay above the tables
 * if other files are to link to them.
 */
#include "villagers/villager_names.h"

// Italian first names. The male names are all different; eight female names
// stand twice, so two women of the village can share one.

namespace hm::names {

// The length comes from the initializer, and no null entry closes the list, so a loop needs the
// element count and cannot stop at a sentinel. Keep the comma after each name: without it the
// compiler joins neighbours, and "Teodoro" "Ubaldo" would become one entry, "TeodoroUbaldo",
// leaving the table one shorter. "Niccolò" is the one name here outside ASCII: in UTF-8 its last
// letter takes two bytes, so strlen gives 8 for 7 letters, and the file's encoding must survive
// editing.
const char* const kMale[] = {
    "Alessandro", "Andrea", "Antonio", "Marco", "Giuseppe", "Giovanni", "Luca", "Francesco",
    "Matteo", "Lorenzo", "Davide", "Simone", "Federico", "Riccardo", "Stefano", "Paolo", "Roberto",
    "Alberto", "Massimo", "Fabio", "Claudio", "Daniele", "Emanuele", "Enrico", "Filippo",
    "Gabriele", "Giacomo", "Leonardo", "Mario", "Michele", "Nicola", "Pietro", "Raffaele",
    "Salvatore", "Samuele", "Tommaso", "Vincenzo", "Angelo", "Bruno", "Carlo", "Cesare", "Dario",
    "Edoardo", "Elia", "Emilio", "Enzo", "Ettore", "Fausto", "Flavio", "Franco", "Gianluca",
    "Gianni", "Giorgio", "Guido", "Jacopo", "Lino", "Luigi", "Mattia", "Maurizio", "Mauro", "Nello",
    "Orazio", "Ottavio", "Piero", "Renato", "Rocco", "Sandro", "Sergio", "Silvio", "Ugo", "Umberto",
    "Valerio", "Vittorio", "Adriano", "Aldo", "Amedeo", "Arturo", "Augusto", "Benedetto",
    "Bernardo", "Corrado", "Cristiano", "Domenico", "Elio", "Ferdinando", "Gaetano", "Gerardo",
    "Gino", "Ignazio", "Leone", "Livio", "Marcello", "Mariano", "Martino", "Nazario", "Oreste",
    "Osvaldo", "Pasquale", "Rinaldo", "Romano", "Rodolfo", "Severino", "Tiziano", "Tullio",
    "Valentino", "Zeno", "Achille", "Agostino", "Alfio", "Baldassarre", "Battista", "Calogero",
    "Ciro", "Costantino", "Dante", "Egidio", "Fiorenzo", "Gualtiero", "Niccolò", "Ruggero",
    "Saverio", "Teodoro", "Ubaldo",
};

// Giulia, Anna, Chiara, Francesca, Teresa, Rosa, Lucia and Maria are the names entered twice.
// Under an even draw by index each of them is twice as likely as the others: Anna, for instance,
// comes up at index 9 and again right after "Ottavia". Dropping a second copy would therefore
// change the odds as well as the length. The length again follows from the list and is independent
// of the male one, so an index that is in range for one table may not be for the other.
const char* const kFemale[] = {
    "Giulia", "Sofia", "Aurora", "Alice", "Ginevra", "Emma", "Giorgia", "Greta", "Beatrice", "Anna",
    "Chiara", "Martina", "Sara", "Francesca", "Alessia", "Elena", "Valentina", "Federica", "Elisa",
    "Silvia", "Laura", "Paola", "Roberta", "Monica", "Barbara", "Cristina", "Daniela", "Simona",
    "Claudia", "Stefania", "Manuela", "Michela", "Patrizia", "Raffaella", "Rita", "Rosa", "Teresa",
    "Lucia", "Maria", "Angela", "Antonella", "Carla", "Carmela", "Caterina", "Cecilia", "Clara",
    "Debora", "Diana", "Donatella", "Eleonora", "Emanuela", "Erica", "Fabiana", "Fabrizia",
    "Flavia", "Gabriella", "Gemma", "Giada", "Gianna", "Gina", "Giovanna", "Grazia", "Ilaria",
    "Irene", "Isabella", "Lara", "Letizia", "Lidia", "Linda", "Livia", "Lorena", "Lorenza", "Luana",
    "Luciana", "Ludovica", "Luisa", "Marta", "Margherita", "Marina", "Marisa", "Matilde", "Mirella",
    "Nadia", "Natalia", "Nicoletta", "Noemi", "Olga", "Ornella", "Piera", "Priscilla", "Rachele",
    "Rebecca", "Renata", "Rossana", "Sabrina", "Serena", "Sonia", "Susanna", "Tamara", "Tiziana",
    "Veronica", "Viola", "Virginia", "Vittoria", "Adele", "Agata", "Agnese", "Alba", "Alberta",
    "Alessandra", "Amalia", "Ambra", "Anita", "Annalisa", "Arianna", "Assunta", "Benedetta",
    "Bianca", "Bruna", "Camilla", "Carolina", "Celeste", "Concetta", "Cinzia", "Costanza", "Dalia",
    "Delia", "Doriana", "Edda", "Elvira", "Enrica", "Ester", "Eva", "Filomena", "Fiorella",
    "Franca", "Gaia", "Gelsomina", "Gilda", "Giuditta", "Maria", "Giuseppina", "Graziella", "Ida",
    "Immacolata", "Ines", "Iolanda", "Isotta", "Lea", "Lena", "Liliana", "Lisa", "Loredana",
    "Marcella", "Mariella", "Milena", "Miriam", "Nora", "Norma", "Ottavia", "Anna", "Palmira",
    "Pia", "Rosalba", "Rosanna", "Rosaria", "Rosella", "Sandra", "Selene", "Silvana", "Simonetta",
    "Tecla", "Tina", "Vera", "Vincenza", "Viviana", "Zaira", "Adriana", "Aida", "Alda", "Rosa",
    "Angelica", "Annunziata", "Antonia", "Asia", "Azzurra", "Bettina", "Brigida", "Cesira",
    "Clelia", "Cornelia", "Dafne", "Dina", "Domenica", "Dora", "Elisabetta", "Elsa", "Emilia",
    "Erminia", "Eugenia", "Giulia", "Fedora", "Fernanda", "Fiamma", "Flora", "Fosca", "Gloria",
    "Ileana", "Irma", "Lavinia", "Leda", "Licia", "Lina", "Loretta", "Luce", "Maddalena", "Mafalda",
    "Mara", "Marianna", "Marilena", "Lucia", "Maura", "Melania", "Mina", "Miranda", "Nella",
    "Nives", "Olimpia", "Orietta", "Pina", "Regina", "Rina", "Romina", "Rosetta", "Sabina",
    "Santina", "Sveva", "Tosca", "Umberta", "Valeria", "Francesca", "Vanda", "Vilma", "Ada",
    "Albina", "Amelia", "Annamaria", "Aurelia", "Bice", "Carlotta", "Cloe", "Dorotea", "Egle",
    "Elide", "Enza", "Teresa", "Evelina", "Fulvia", "Gisella", "Iris", "Isa", "Jole", "Lucrezia",
    "Marzia", "Micaela", "Nerina", "Ofelia", "Pierina", "Rosina", "Serafina", "Chiara", "Speranza",
    "Teodora", "Vanna", "Zita",
};

}  // namespace hm::names
