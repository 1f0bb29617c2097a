// The options of the Draw window's layout commands that its check items show:
// the record holds them, the items read and set them here
// (platform/ui/check_mark.h), and the layouts and the settings file read
// them from here (draw/layout_settings.cpp keeps their "vanzo.ini" keys).
#pragma once

namespace vanzo {

// Layout > Energy > Starting Positions; the letter is the one the energy
// layouts' starting step is given.
enum class StartingPosition : char { Random = 'r', Circular = 'c', Given = 'g' };

struct LayoutOptions {
    StartingPosition Start = StartingPosition::Random;
    // Starting Positions > Given z: the z coordinates stay as given.
    bool GivenZ = false;
    // Options > Interrupt: Every (the period is LayoutMenus::InterruptPeriod)
    // or No; and Stop after First Interrupt.
    bool InterruptEvery = true;
    bool StopAfterFirstInterrupt = false;
    // Layers > Optimize: use also movings to free locations, not only
    // changings.
    bool UseAlsoMovings = true;
    // Layers > Resolution: Minimal -1, Low 0, Middle 2, High 6.
    int LayerResolution = 2;
    // Layers > Type of Layout: 3D (else 2D).
    bool LayersIn3D = false;
};

} // namespace vanzo
