// SPDX-License-Identifier: MIT
#include "ui/FramePicImage.h"

#include "engine/Ui.h"

// Passes each sprite, colour or size on to the outline and fill images, which must both be
// assigned before the first call.
void FramePicImage::SetSprite(const engine::Sprite* frame, const engine::Sprite* pic) {
    IMG_FRAME->SetSprite(frame);
    IMG_PIC->SetSprite(pic);
}

void FramePicImage::SetColor(const engine::Color& color) {
    IMG_FRAME->SetColor(color);
    IMG_PIC->SetColor(color);
}

void FramePicImage::SetSize(float w, float h) {
    IMG_FRAME->SetSize(w, h);
    IMG_PIC->SetSize(w, h);
}
