#pragma once

#include <filesystem>

class Drawings;
struct SheetPlan;
struct Sprite;

// Renders a sheet's drawings and writes its files of both densities under the data folder. Sheets may be painted side
// by side on several threads.
void PaintSheet(const SheetPlan& plan, const Drawings& drawings, std::string_view stylesheet,
                const std::filesystem::path& dataFolder);

// Renders one drawing, at the doubled density, into a PNG file.
void PaintPicture(const Sprite& sprite, const Drawings& drawings, std::string_view stylesheet,
                  const std::filesystem::path& file);
