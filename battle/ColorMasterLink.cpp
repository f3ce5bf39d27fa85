/*
 * Maps a colour identifier to a fixed colour through one switch and keeps no state. The components
 * run from 0 to 1, and an identifier without a case gives white.
 */
#include "battle/ColorMasterLink.h"

engine::Color ColorMasterLink::GetColor(int id) {
    switch (id) {
    case ColorId::BLACK: return {0, 0, 0};
    case ColorId::ELM_FIRE: return {1, 0.5f, 0};
    case ColorId::ELM_WATER: return {0, 0.64f, 0.91f};
    case ColorId::ELM_ICE: return {0.5f, 1, 1};
    case ColorId::ELM_LEAF: return {0.44f, 0.82f, 0};
    case ColorId::ELM_EARTH: return {0.7f, 0.52f, 0.25f};
    case ColorId::ELM_WIND: return {0.5f, 1, 0.78f};
    case ColorId::ELM_ELEC: return {1, 0.79f, 0.05f};
    case ColorId::ELM_LIGHT: return {1, 0.88f, 0};
    case ColorId::ELM_DARK: return {0.62f, 0, 1};
    default: return {1, 1, 1};
    }
}
