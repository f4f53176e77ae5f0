#pragma once
// Speech bubbles: the picture of each bubble text, and their drawing by the
// interface over everything else in the room.

#include "platform/value.h"

namespace hm {

class GUI;

// The bubble picture of a text; 0 for a text outside the table.
int speech_bubble_picture(const Value& text);

// Every bubble the player can see, in the villagers' order, undarkened.
void draw_speech_bubbles(GUI& gui);

}  // namespace hm
