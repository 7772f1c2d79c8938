#pragma once
// The two tall pictures that scroll up over black: the opening prologue and the staff roll.

namespace storycrawl {
void opening();    // event/hajimari.png, 800 x 1980
void staffRoll();  // event/staff_roll.png, 800 x 2050; its last 600 rows are the screen it stops on
} // namespace storycrawl
