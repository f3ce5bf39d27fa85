// SPDX-License-Identifier: MIT
#include "ui/FramePicImage.h"

#include "engine/Ui.h"

void FramePicImage::SetSprite(const engine::Sprite* frame, const engine::Sprite* pic) {
    if (IMG_FRAME) IMG_FRAME->SetSprite(frame);
    if (IMG_PIC) IMG_PIC->SetSprite(pic);
}

void FramePicImage::SetColor(const engine::Color& color) {
    if (IMG_FRAME) IMG_FRAME->SetColor(color);
    if (IMG_PIC) IMG_PIC->SetColor(color);
}

void FramePicImage::SetSize(float w, float h) {
    if (IMG_FRAME) IMG_FRAME->SetSize(w, h);
    if (IMG_PIC) IMG_PIC->SetSize(w, h);
}
