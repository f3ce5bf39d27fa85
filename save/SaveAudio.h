#pragma once

// Hands the saved volumes (0 .. 1) to the audio player when the save store loads.
void ApplySavedVolumes(float seVolume, float bgmVolume);
