#pragma once
// How fast a replay plays in a window: the real time that has passed, times the speed the viewer
// chose (1x, 2x, 4x or 8x on keys 1 to 4), is spent on the recorded frames' own steps, so that a
// display frame plays as many recorded frames as fit in it (none, one or several). The game still
// steps exactly the recorded frames.
//
//   ReplayPace pace(1);
//   if (keys.digit) pace.ChooseSpeed(keys.digit);
//   pace.Pass(realSeconds);
//   while (!over && pace.Take(nextStep)) ...play one recorded frame...

class ReplayPace {
public:
    // One of 1, 2, 4 and 8; anything else plays at 1x.
    explicit ReplayPace(int speed);
    // Key 1 to 4: 1x, 2x, 4x or 8x. False for any other key.
    bool ChooseSpeed(int key);
    int speed() const { return speed_; }
    void Pass(double realSeconds);
    // True, and the step spent, when the next recorded frame (of `step` seconds) is due.
    bool Take(float step);

private:
    int speed_ = 1;
    double due_ = 0;  // seconds of the recording due to play
};
