// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

// What the game asks of an advertising network: a bottom banner, full-screen
// interstitials and a rewarded video. A phone build puts the networks'
// libraries behind it; the desktop shows its own house cards; tests use a
// fake. Nothing here may wait or block play.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void LoadBanner(bool adaptive) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasBanner() const = 0;
    // Asks for a new interstitial (the old one, if closed, is dropped).
    virtual void RequestInterstitial() = 0;
    virtual bool IsLoadedInterstitial() const = 0;
    // Shows the loaded interstitial; onClosed is called when the player
    // closes it. After showing, it no longer counts as loaded.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    virtual bool IsRewardedReady(const std::string& placementId) const = 0;
    // Shows the rewarded video; onFinish gets the result when it ends. False
    // (and no call) when none is ready.
    virtual bool ShowRewarded(const std::string& placementId, std::function<void(int result)> onFinish) = 0;
};
