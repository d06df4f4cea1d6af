#pragma once
// A scene with the real text font, a recording DirectOut sink and helpers that run the text
// commands as script rows and step frames as the layer drawing does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/ScriptRow.h"
#include "interpreter/TextCommands.h"
#include "scene/Scene.h"
#include "text/GlyphRenderer.h"

/// Records the glyphs drawn straight onto the window and the pauses between them.
class RecordingDirectOut : public TDirectOutSink {
public:
  struct Glyph {
    int x, y, width, height;
  };
  std::vector<Glyph> glyphs;
  std::vector<uint32_t> pauses;
  void DirectGlyph(const TWImage& glyph, int x, int y) override {
    glyphs.push_back({x, y, glyph.Width(), glyph.Height()});
  }
  void GlyphPause(uint32_t ms) override { pauses.push_back(ms); }
};

class TextWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!renderer)
      renderer = TGlyphRenderer::Create();
  }
  static inline std::unique_ptr<TGlyphRenderer> renderer;

  TScene scene;
  RecordingDirectOut direct;
  std::vector<std::string> reports;
  TReport report = [this](const std::string& reason) { reports.push_back(reason); };

  void SetUp() override {
    scene.ResetObjects();
    scene.Glyphs = renderer.get();
    scene.DirectOut = &direct;
  }

  /// The reference cell ("あ") of the real font at a size in points.
  static TSize Cell(int32_t points) { return renderer->TextExtent(u"あ", points); }

  /// Command 21: window `id` on layer `layerId` with picture `pictureId`; mode 0 horizontal,
  /// 1 vertical.
  TTextID& Open(int32_t id, int32_t layerId, int32_t pictureId, int32_t left, int32_t top,
                int32_t width, int32_t height, int32_t points = 12, int32_t mode = 0) {
    TScriptRow row;
    row.command = 21;
    row.ID1 = id;
    row.w_id = layerId;
    row.Com_mode = mode;
    row.c1 = top;
    row.c2 = left;
    row.c3 = height;
    row.c4 = width;
    row.c5 = points;
    row.c7 = pictureId;
    cmdCreateTextWindow(scene, row, report);
    TTextID* window = nullptr;
    EXPECT_TRUE(scene.GetTextID(id, window));
    return *window;
  }

  static TScriptRow TextRow(int32_t id, const std::string& text, int32_t chrSize,
                            int32_t points = 12) {
    TScriptRow row;
    row.command = 22;
    row.ID1 = id;
    row.text_file = text;
    row.c2 = 1; // no click wait
    row.c5 = points;
    row.c7 = chrSize;
    return row;
  }

  bool Show(const TScriptRow& row) { return cmdShowText(scene, row, report); }
  bool Show(int32_t id, const std::string& text, int32_t chrSize, int32_t points = 12) {
    return Show(TextRow(id, text, chrSize, points));
  }

  void Choice(int32_t id, const std::string& text, int32_t flagID, int32_t flag, int32_t label,
              int32_t points = 12) {
    TScriptRow row;
    row.command = 23;
    row.ID1 = id;
    row.text_file = text;
    row.c1 = flagID;
    row.c2 = flag;
    row.c3 = label;
    row.c5 = points;
    cmdAddChoice(scene, row, report);
  }

  TImageID& Layer(int32_t layerId) {
    TImageID* layer = nullptr;
    EXPECT_TRUE(scene.GetImageID(layerId, layer));
    return *layer;
  }
  TWImage& Picture(int32_t pictureId) {
    TWImage* picture = nullptr;
    EXPECT_TRUE(scene.GetWImage(pictureId, picture));
    return *picture;
  }

  /// One frame of the layer drawing's text step for the layer.
  void Frame(int32_t layerId) {
    TImageID& layer = Layer(layerId);
    if (layer.TextOut)
      layer.TextOut_Draw();
  }
  /// Frames until the window is idle; the number of frames, or -1 past the limit.
  int FramesUntilIdle(int32_t layerId, const TTextID& window, int limit = 1000) {
    for (int frames = 0; frames < limit; ++frames) {
      if (!window.OutText)
        return frames;
      Frame(layerId);
    }
    return -1;
  }
};

/// Pixels of a rectangle other than the key colour.
inline int CoveredPixels(const TWImage& picture, int x1, int y1, int x2, int y2) {
  int covered = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (picture.Pixel(x, y) != KeyColor)
        ++covered;
  return covered;
}
