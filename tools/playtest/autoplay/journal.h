#pragma once

#include "engine/base/lifetime.h"
#include "playtest/autoplay/station.h"

#include <set>

namespace Playtest {

/// Prints a line of JSON for each milestone and for each minute of play. Fails the step if the income dries up.
class Journal {
public:
    /// Takes what has been reached so far as known.
    Journal();

    /// Once another level has been installed.
    void StartLevel();
    /// After each of the player's turns. `hadChoice` is whether there was anything to buy or claim.
    void NoteTurn(bool acted, bool hadChoice, Link narrowest);

private:
    /// What is summed up in a minute's line.
    struct Minute {
        double Start = 0;
        double Earned = 0;
        double LongestWithoutChoice = 0;
        double LongestWithoutAction = 0;
    };

    void NoteBill(double amount);
    void PrintMinute(Link narrowest) const;

    std::set<std::string> _reached;
    Minute _minute;
    double _lastChoice;
    double _lastAction;
    double _lastBill;
    bool _awaitsFirstBill;
    Engine::Lifetime _lifetime;
};

} // namespace Playtest
