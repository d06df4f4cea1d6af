#pragma once
// TTextCanvas: what a text window types onto, reached by number — its layer, the pictures, the
// glyph renderer and, for DirectOut, the window and the frame on the screen. The scene is one.

#include <cstdint>

#include "base/LayerFrame.h"
#include "text/LineBreaking.h"

class TGlyphRenderer;
class TWImage;

/// Where a text window in DirectOut mode draws each glyph at once (the main window), and how it
/// pauses between glyphs. The main form implements it through the host.
class TDirectOutSink {
public:
  virtual ~TDirectOutSink() = default;
  /// Draws a glyph picture onto the window at game-screen (x, y), key colour left out.
  virtual void DirectGlyph(const TWImage& glyph, int x, int y) = 0;
  /// The 10 ms pause after each directly drawn glyph (skipped by the caller in no-wait mode).
  virtual void GlyphPause(uint32_t ms) = 0;
};

/// The player's text speed, applied to every window's own rate: glyphs per frame times
/// Times / Per, or the whole queued text at once. Skipping types at once too.
struct TTypingPace {
  int32_t Times = 1; // 1 / 1: the script's rate
  int32_t Per = 1;
  bool AtOnce = false;
  bool Skipping = false; // the forced-skip key is held
  bool TypesAtOnce() const { return AtOnce || Skipping; }
  bool AsScripted() const { return Times == Per; }
};

class TTextCanvas {
public:
  virtual ~TTextCanvas() = default;
  /// The layer numbered ID, as far as typing moves it.
  virtual bool GetLayerFrame(int32_t ID, TLayerFrame*& out) const = 0;
  virtual bool GetWImage(int32_t ID, TWImage*& out) const = 0;
  /// The frame on the screen, which DirectOut glyphs are drawn into as well; may be null.
  virtual TWImage* ScreenImage() const = 0;

  // Services the text windows reach (not owned).
  bool bSeq_NoWait = false; // no pauses while typing DirectOut text
  TDirectOutSink* DirectOut = nullptr;
  TGlyphRenderer* Glyphs = nullptr;
  TTypingPace Pace;
  TLineBreakRule LineBreak = TLineBreakRule::Plain; // the game's, from its game.ini
};
