// shapeart: paints the board's plain shapes (cells, frame, ice, the selection ring, effects, panels, the
// outline's pieces) into an asset folder as raw RGBA rows (NAME.rgba), which the game reads rather than
// painting them when a level first opens.
//
//   shapeart OUTDIR
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RawPixels.h"
#include "game/match3/scene/CandyShapes.h"

namespace fs = std::filesystem;
using namespace Pombrel::Game::Scenes;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: shapeart OUTDIR\n";
        return 2;
    }
    const fs::path out = argv[1];
    for (const std::string& name : CandyShapes::Names())
    {
        engine::render::Image image;
        if (!CandyShapes::Paint(name, image))
        {
            std::cerr << "shapeart: no painter for '" << name << "'\n";
            return 1;
        }
        const fs::path file = out / (name + ".rgba");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec)
        {
            std::cerr << "shapeart: cannot make " << file.parent_path() << ": " << ec.message() << "\n";
            return 1;
        }
        std::string error;
        if (!engine::render::RawPixels::Write(image, file.string(), &error))
        {
            std::cerr << "shapeart: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
