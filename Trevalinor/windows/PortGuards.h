#pragma once

// Two guards for drawing a plot somewhere else for a while: the plot draws
// through another port (a file's), or the window's port draws on another
// device context (the printer's, the rubber bands' over the window). Either
// way the window's own port and image are handed back however the drawing
// ends, exceptions included.

#include <memory>

#include "Trevalinor/windows/WinPort.h"
#include "tlCore/plots/Plot.h"

class PlotPortSwap {
public:
    PlotPortSwap(kxCore::Plot& plot, std::shared_ptr<ornGraphics::GraphicsPort> port)
        : Target(plot), Kept(plot.port()) {
        plot.port(std::move(port));
    }
    ~PlotPortSwap() { Target.port(Kept); }
    PlotPortSwap(const PlotPortSwap&) = delete;
    PlotPortSwap& operator=(const PlotPortSwap&) = delete;

private:
    kxCore::Plot& Target;
    std::shared_ptr<ornGraphics::GraphicsPort> Kept;
};

class PortDCSwitch {
public:
    PortDCSwitch(ornGraphics::WinPort& port, owl::TDC* dc) : Port(port), Kept(port.dc()) {
        port.setDC(dc);
    }
    ~PortDCSwitch() { Port.setDC(Kept); }
    PortDCSwitch(const PortDCSwitch&) = delete;
    PortDCSwitch& operator=(const PortDCSwitch&) = delete;

private:
    ornGraphics::WinPort& Port;
    owl::TDC* Kept;
};
