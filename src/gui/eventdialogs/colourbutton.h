#pragma once

#include <QPushButton>

#include <cstdint>

namespace zor::gui {

// A button that shows a colour and lets the user pick another.
class ColourButton : public QPushButton
{
public:
    explicit ColourButton(QWidget *parent = nullptr);

    // 0x00BBGGRR, as the core keeps colours.
    std::uint32_t colour() const { return m_colour; }
    void setColour(std::uint32_t colour);

private:
    void choose();

    std::uint32_t m_colour = 0;
};

} // namespace zor::gui
