#pragma once
// TScene: the registries of the main window — loaded images, layers, text windows, choices — with
// the two effect layers and the two frame surfaces they rest on, and the lookups by number that
// the interpreter, the text windows and the choices use.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/WImage.h"
#include "scene/ImageID.h"
#include "scene/LayerBindings.h"
#include "scene/LayerViews.h"
#include "scene/PictureBudget.h"
#include "scene/Registry.h"
#include "text/SelectID.h"
#include "text/TextCanvas.h"
#include "text/TextID.h"

inline int32_t ImageFileKey(const TWImage& w) { return w.ID; }
inline int32_t LayerKey(const TImageID& l) { return l.FID; }

/// The player's effect settings: effects off makes every effect one frame long (it jumps to its
/// end); a speed below 100 % stretches effects over more frames.
struct TEffectPace {
  bool Off = false;
  int32_t SpeedPercent = 100; // 20 … 100
  /// Frames an effect of `frames` frames takes at this pace (at least one).
  int32_t Frames(int32_t frames) const;
};

class TScene : public TTextCanvas {
public:
  /// Makes the effect layers and the work surfaces as start-up does, not yet bound to each other:
  /// ResetObjects binds them (start-up resets the run state right after).
  TScene();
  ~TScene();
  TScene(const TScene&) = delete;
  TScene& operator=(const TScene&) = delete;

  /// The layers of each picture; declared before the lists, so it outlives every layer.
  TLayerBindings Bindings;

  TRegistry<TWImage, ImageFileKey> ImageFileList;       // ascending ID
  TRegistry<TImageID, LayerKey> ImageIDList;            // ascending FID
  std::vector<std::unique_ptr<TTextID>> TextList;       // ascending ID
  std::vector<std::unique_ptr<TSelectID>> SelectIDList; // creation order

  std::array<std::unique_ptr<TWImage>, 2> WorkImage;
  int32_t WorkImage_ID = 0;
  int32_t PastImage_ID = 1;
  std::unique_ptr<TImageID> PastEfxID;  // ID 0, "Past Effect": the frame on the screen
  std::unique_ptr<TImageID> FinalEfxID; // ID 1, "Final Image": the frame being composed
  TRect WinRect_x1{0, 0, 640, 480};

  TLayerViews Views;
  /// What the pictures of ImageFileList hold together; FreeWImage and ResetObjects release.
  TPictureBudget PictureBudget;

  int32_t d_time = 50; // tick length; one frame's worth in loop mode 1
  TEffectPace EffectPace;

  /// While sketching (a replay on its way to a page it has not reached), layers that draw into
  /// the frame only advance: their pixels would be drawn over before anyone sees them.
  bool Sketching = false;
  /// Whether each work surface holds what drawing every frame would have left in it: a
  /// sketched frame does not, and a frame drawn over one that does not only when a layer of it
  /// covers the whole screen and nothing reads the frame on the screen.
  std::array<bool, 2> Fresh{true, true};
  bool FrameFresh(const TWImage* surface) const;
  /// A full-screen transition drew the frame composed over the one on the screen.
  void NoteTransition();

  bool GetImageID(int32_t ID, TImageID*& out) const;
  bool GetWImage(int32_t ID, TWImage*& out) const override;
  bool GetLayerFrame(int32_t ID, TLayerFrame*& out) const override;
  TWImage* ScreenImage() const override;
  bool GetTextID(int32_t ID, TTextID*& out) const;
  bool GetSelectID(int32_t ID, TSelectID*& out) const;

  bool CreateImageID(int32_t ID, TImageID*& out);
  bool CreateWImage(int32_t ID, TWImage*& out);
  bool FreeWImage(int32_t ID);

  /// Frees every image (last to first) and every layer; binds the work surfaces to the effect
  /// layers again (steps 4 to 7 of the run-state reset, with the text windows and choices).
  void ResetObjects();
  /// Exchanges the source pictures of PastEfxID and FinalEfxID after a frame was shown.
  void SwapSurfaces();
  /// Draws every layer that is visible or waiting, in ascending ID.
  void ComposeLayers();
};

int CompareImageFile(const TWImage& first, const TWImage& second);
