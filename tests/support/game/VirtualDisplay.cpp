/*
 * Runs a private X server that keeps its screen in a file, then reads pixels from that file and
 * sends pointer input to the server. The constructor waits until the server has printed its
 * number, and that name then directs each xdotool call to this display. Capture copies the whole
 * dump into a Screenshot, which finds pixels by counting back from the end, while IsBlank reads
 * only a few bytes of the file.
 */
#include "support/game/VirtualDisplay.h"

#include "engine/render/Screen.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace engine;

namespace
{

constexpr const char* DumpFile = "Xvfb_screen0";
constexpr std::size_t BytesPerPixel = 4;
constexpr float ClearDifference = 0.1f;

// Walks the pixels from `min` up to but not including `max`, with fractions cut off: (0, 0) to
// (10, 10) tests 100 points, and 25 passes give 0.25. The rectangle must hold at least one pixel,
// as the count is the divisor.
float ShareOfPoints(Vec2 min, Vec2 max, const FunctionRef<bool(Vec2)>& test)
{
    const glm::ivec2 first(min), last(max);
    int passed = 0;
    for (int y = first.y; y < last.y; ++y)
        for (int x = first.x; x < last.x; ++x)
            passed += test(Vec2(x, y)) ? 1 : 0;
    return static_cast<float>(passed) / static_cast<float>((last.x - first.x) * (last.y - first.y));
}

} // namespace

Screenshot::Screenshot(std::string dump) : dump_(std::move(dump)) {}

Color Screenshot::At(Vec2 point) const
{
    // The pixels end the dump: rows from the top, blue first.
    const glm::ivec2 pixel(point);
    // Counts pixels back from the end, so the header's length doesn't matter. Point (0, 0) is a
    // full row from the end and (DefaultWidth - 1, 0) is 1 from it, the last pixel.
    const std::size_t fromEnd = static_cast<std::size_t>(pixel.y + 1) * Screen::DefaultWidth - pixel.x;
    const auto channel = [&](std::size_t index) {
        // Without the cast, bytes above 127 would turn negative where char is signed. An empty
        // dump makes the index wrap to a huge one, and at() throws.
        return static_cast<unsigned char>(dump_.at(dump_.size() - fromEnd * BytesPerPixel + index)) / engine::FullByte;
    };
    return {channel(2), channel(1), channel(0)};
}

float Screenshot::Share(Vec2 min, Vec2 max, const FunctionRef<bool(Color)>& test) const
{
    return ShareOfPoints(min, max, [&](Vec2 point) { return test(At(point)); });
}

float Screenshot::ShareChanged(Vec2 min, Vec2 max, const Screenshot& other) const
{
    return ShareOfPoints(min, max, [&](Vec2 point) {
        // The channels count together: a shift of 0.06 in all three is a distance of about 0.104
        // and passes, one of 0.05 is about 0.087 and doesn't.
        return glm::distance(At(point).ToVector(), other.At(point).ToVector()) > ClearDifference;
    });
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-fbdir", files_.Path(), "-nocursor", "-noreset", "-screen", "0",
               fmt::format("{}x{}x24", Screen::DefaultWidth, Screen::DefaultHeight)})
{
    // Once it is ready, the server prints its number on a line of its own, after any complaints about taken ones.
    const auto readName = [this] {
        std::istringstream lines(server_.Output());
        // A last line without its newline sets eof and is left for the next try, so "1" is never
        // taken from a half-printed "12".
        for (std::string line; std::getline(lines, line) && !lines.eof();)
            if (!line.empty() && line.find_first_not_of("0123456789") == line.npos)
                name_ = ":" + line;
        // A server that has ended stops the wait early; the empty name then leads to the throw
        // below.
        return !name_.empty() || !server_.IsRunning();
    };
    if (!Eventually(readName) || name_.empty())
        throw std::runtime_error("Xvfb did not start: " + server_.Output());
}

Screenshot VirtualDisplay::Capture() const
{
    return Screenshot(files_.Read(DumpFile));
}

bool VirtualDisplay::IsBlank() const
{
    std::ifstream dump(files_.Path() / DumpFile, std::ios::binary);
    dump.seekg(-static_cast<std::streamoff>(BytesPerPixel), std::ios::end);
    return dump.get() == 0 && dump.get() == 0 && dump.get() == 0;
}

void VirtualDisplay::MovePointer(Vec2 point) const
{
    // xdotool counts rows from the top, so the height is turned over.
    Send({"xdotool", "mousemove", std::to_string(RoundToInt(point.x)),
          std::to_string(Screen::DefaultHeight - RoundToInt(point.y))});
}

void VirtualDisplay::PressPointer() const
{
    Send({"xdotool", "mousedown", "1"});
}

void VirtualDisplay::ReleasePointer() const
{
    Send({"xdotool", "mouseup", "1"});
}

void VirtualDisplay::Send(std::vector<std::string> command) const
{
    Process tool(std::move(command), {"DISPLAY=" + name_});
    // Waiting for the tool to exit keeps input in order: a press is sent only after the move
    // before it is done.
    if (tool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + tool.Output());
}
