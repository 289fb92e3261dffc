#pragma once
// When an interstitial advert is due on the way from the result screen to the title: after every
// run of a minute or more, after every other shorter run (the first short run after launch
// brings one), and never right after a rewarded advert has paid on that result screen, which
// also makes the next short run go without one.
//
//   pacing.Start();                         // once, as the game comes up
//   pacing.RewardPaid();                    // a rewarded advert paid the bonus
//   if (pacing.InterstitialDue(minutes)) ...  // the title button; moves the alternation on
//
// Lives as long as the application; nothing of it is saved.

class AdvertPacing {
public:
    void Start() { interstitialToggle = true; }
    void RewardPaid() { isShowReward = true; }
    // Whether an interstitial is due for a run that lasted `runMinutes` whole minutes; clears a
    // paid reward and moves the alternation of short runs on.
    bool InterstitialDue(int runMinutes);

private:
    bool isShowReward = false;        // a rewarded advert paid on this result screen
    bool interstitialToggle = false;  // true: the next short run brings an interstitial
};
