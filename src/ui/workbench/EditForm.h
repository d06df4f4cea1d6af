#pragma once
// TEditForm: the picture placement editor, a movable and resizable frame over the game screen
// (a child of its widget, so the picture area's position is in game-screen pixels on every
// desktop). Tool bar ToolBar1 with the Seq and ID boxes and the live position, scroll box
// ScrollBox1 with the picture EditImage, and the pop-up menu PopupEditMenu whose actions write
// Load, Draw, Move, Invisible, text-frame, Assign and Destroy rows. Arrow keys move it by one
// pixel, Shift+arrows by ten; drag the tool bar to move it, the corner grip to size it.

#include <QFrame>

#include "authoring/PictureOpen.h"
#include "authoring/RowWriters.h"

class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSpinBox;
class TScriptGrid;

class TEditForm : public QFrame {
  Q_OBJECT
public:
  /// gameScreen: the widget whose pixels are game-screen pixels; the editor lives on it.
  TEditForm(QWidget& gameScreen, TDataModule1& data, TToolHost& host, TScriptGrid& mainGrid,
            const TOpenedPicture& opened);

  int32_t window_mode = 0;
  int32_t TextID = 0;
  /// The main window's "Text Window Create" font size, for the text-frame row.
  std::function<std::string()> edtFontSize;

  QSpinBox* edtSeq;
  QLineEdit* edtImageNo;
  QScrollArea* ScrollBox1;
  QLabel* EditImage;
  QMenu* PopupEditMenu;

  /// The picture area's game-screen geometry and scroll offsets, as the rows take them.
  TEditorView View() const;
  /// Puts the picture area at game-screen (0, 100) and fits the box to the picture.
  void EditImage_Size_Load();
  /// Moves the picture area's top-left corner to a game-screen point.
  void MovePictureTo(QPoint game);
  void StretchSetting();
  /// Shows the picture as a text-window frame: the key colour as a translucent outline over the
  /// game screen, with a line of text in the font and colour its rows will use.
  void ShowTextFrame(const QString& line, const QFont& font, const QColor& colour);

  bool LoadExecute();
  bool DrawExecute();
  bool MoveExecute();
  bool InvisibleExecute();
  bool TextFormatExecute();
  bool AssignExecute();
  bool DestroyExecute();
  bool actEasyExecute();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Clicks on the editor stay with it: the game screen beneath would take them as a click.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  TEditorState State() const;
  bool Write(bool (TRowWriters::*action)(TEditorState&), const QString& what);
  void ShowGeometry();
  void BuildMenu();

  QWidget& screen_;
  TRowWriters writers_;
  TScriptGrid& main_;
  QPixmap picture_;
  QLabel* lblGeometry_;
  QPoint dragFrom_;
  bool dragging_ = false;
};
