#pragma once
// The autoplay bot's shopping between runs: on the title after a run, with coins enough for a
// talent of the character it played last, it opens the talent shop, turns to that character's
// page and buys the cheapest talent it can afford, again and again, then closes the shop. It reads
// the shop as a person reads its labels, and acts only through the buttons it names.
//
//   std::string name = shopping.NextButton();   // "" when it has nothing to do now
//   if (!name.empty()) TapButton(name);

#include <string>

class BotShopping {
public:
    // The button to press next, or "" while there is nothing to buy or the title is not showing.
    std::string NextButton();

private:
    bool done_ = false;  // this visit of the title has been shopped
};
