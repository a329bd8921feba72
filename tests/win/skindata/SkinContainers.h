#pragma once
// Small skins made in the test: BMP members painted from a colour function, a description, packed
// into a container with the same encoder the build uses, and loaded into a TSkinData.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/graphics/Bitmap.h"
#include "skin/data/SkinData.h"
#include "tools/skinpack/SkinPacker.h"

// A 24-bit BMP file image; every pixel's colour given by colourOf (0x00BBGGRR).
TBytes BmpBytes(int width, int height, const std::function<TColor(int x, int y)>& colourOf);
inline TBytes BmpBytes(int width, int height, TColor colour = RGBColor(10, 120, 200)) {
  return BmpBytes(width, height, [colour](int, int) { return colour; });
}

// An 8-bit run-length encoded BMP that declares width × height pixels in a few dozen bytes (one
// grey run, then the end mark): what a decompression bomb of images looks like.
TBytes RleBmpBytes(int width, int height);

// The container bytes of a description ("skin.ini") and the given members.
TBytes SkinContainer(const std::string& description, std::vector<TSkinMember> members = {}, int32_t version = 20000);

// A TSkinData (no owner) whose ContainerStream holds the container; LoadSkin has run.
std::unique_ptr<TSkinData> LoadedSkin(const std::string& description, std::vector<TSkinMember> members = {});

// The stored SkinStream property of a component: what its writer produces.
TBytes WrittenSkinStream(TSkinData& data);
// Hands bytes to the component's SkinStream reader, as a stored description does.
void ReadSkinStreamFrom(TSkinData& data, const TBytes& bytes);
