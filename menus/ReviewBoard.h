// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"

#include <functional>
#include <string>

class ScreenBinder;

// Asks now and then, back in the town, for a review in the store. Yes or no
// is an answer (never asked again); later leaves the question for another
// time.
class ReviewBoard : public engine::Component, public BackKeyCard, public UsesScreenContext {
    ENGINE_COMPONENT(ReviewBoard)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsOpen(); }
    void CloseCardByBackKey() override {
        BtnReviewCancel();
    }
    // How the store page is opened (the browser; tests look instead).
    std::function<void(const std::string&)> OPEN_URL;

    void BindScreen(const ScreenBinder& b);
    void OpenReviewBoard();
    bool IsOpen() const;
    void BtnReviewYes();
    void BtnReviewNo();
    void BtnReviewCancel();
};
