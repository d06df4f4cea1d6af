#pragma once
// TImageID: a layer. It copies a rectangle of its picture into its destination layer's picture
// every time it is drawn, in one of several output modes and effects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/LayerFrame.h"
#include "scene/LayerBindings.h"
#include "scene/VarData.h"

class TWImage;
class TScene;

class TImageID : public TLayerFrame {
public:
  /// Makes a layer with that ID, hidden, with a node in the hidden view; DstImage is the
  /// scene's current FinalEfxID (nothing while the scene's effect layers are being made).
  TImageID(TScene& scene, int32_t ID);
  ~TImageID();
  TImageID(const TImageID&) = delete;
  TImageID& operator=(const TImageID&) = delete;

  bool Fvisible = false;
  std::string Ftext;
  int32_t FID = 0;
  int32_t time = 0;
  int32_t win_mode = 0;
  bool Transparent = false;
  TWImage* SrcImage = nullptr;  // not owned; set with File_id through Bind
  TImageID* DstImage = nullptr; // not owned
  bool TextOut = false;
  int32_t Text_ID = 0;
  std::vector<std::unique_ptr<TVarData>> VarList;
  std::vector<std::unique_ptr<TVarData>> EfxList;
  int32_t E_Now = 0;
  int32_t E_FileId = 0;

  bool visible() const { return Fvisible; }
  const std::string& text() const { return Ftext; }
  int32_t ID() const { return FID; }
  void Setvisible(bool Value);
  void Settext(const std::string& Value);
  /// Sets File_id and SrcImage together, so the scene knows the layers of each picture.
  void Bind(int32_t fileId, TWImage* image);

  /// Draws the layer once: Advance, then Output.
  void Draw();
  /// The part of a draw that changes the layer: animations, effect end, typing.
  void Advance();
  /// The part that changes only the destination's pixels: afterimage, output by mode.
  void Output();
  /// Whether Output would cover the whole game screen with opaque pixels of this layer alone,
  /// whatever the destination held.
  bool CoversScreen() const;
  void Calc_EFX();
  void TextOut_Draw();
  void Scroll_Output();
  void ColorKey_Output();
  void Stretch_Output();
  void AlphaCh_Output();
  void EFX_Individual_Output();

  TScene& Scene() const { return *scene_; }
  TBindingLinks Links; // kept by the scene's TLayerBindings

private:
  /// The picture of DstImage, or nothing when there is none; raises when it is not 32 bits.
  TWImage* DrawTarget() const;

  TScene* scene_;
};

int CompareImageID(const TImageID& first, const TImageID& second);
