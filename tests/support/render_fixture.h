/*
 * Lets rendering tests check drawn pixels. RenderFixture joins a world, a camera and an offscreen
 * device, Draw steps one frame and keeps a copy of the picture, and At reads single pixels from
 * that copy, so Draw has to come first.
 */
#pragma once
#include <cstdint>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"

namespace rw::test {

struct Rgba {
  int r, g, b, a;
};

// A picture whose left half is `left` and right half `right`, 100 x 100 pixels (one world unit).
inline std::shared_ptr<Sprite> TwoToneSprite(Rgba left, Rgba right, int size = 100) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // At size 100, columns 0 to 49 are left and 50 to 99 right. An odd size gives the right half
      // the extra column.
      const Rgba c = x < size / 2 ? left : right;
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b),
      p[3] = static_cast<uint8_t>(c.a);
    }
  return Sprite::Make(SpriteImage::FromPixels(size, size, std::move(px)));
}

// A world drawn into a small offscreen target by a camera showing 2 x 2 world units at 100 px a unit.
struct RenderFixture {
  explicit RenderFixture(glm::ivec2 size = {200, 200}) : world({RW_DATA_DIR}), device(MakeOffscreenDevice(size)) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    // This is half the visible height: 200 px gives 1, so 2 units are seen. Dividing by 200 keeps
    // 100 px a unit at other heights too.
    camera->orthographicSize = size.y / 200.0f;
    camera->backgroundColor = Color::Black();
    world.system<RenderSystem>().Attach(device.get());
  }
  // `device` is declared after `world` and so destroyed before it. Detaching first keeps the
  // render system from holding a dangling pointer.
  ~RenderFixture() { world.system<RenderSystem>().Attach(nullptr); }

  std::vector<uint8_t> Draw() {
    world.Frame(1.0 / 60);
    const glm::ivec2 s = device->size();
    std::vector<uint8_t> px(static_cast<size_t>(s.x) * s.y * 4);
    EXPECT_TRUE(device->ReadPixels(px));
    pixels = px;
    return px;
  }
  Rgba At(int x, int y) const {
    // Rows are stored one after another: at a width of 200, pixel (3, 2) starts at byte (2 * 200 +
    // 3) * 4 = 1612. Coordinates aren't checked.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * device->size().x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  World world;
  std::unique_ptr<RenderDevice> device;
  Camera* camera = nullptr;
  std::vector<uint8_t> pixels;
};

}  // namespace rw::test
