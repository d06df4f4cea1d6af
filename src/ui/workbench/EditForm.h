#pragma once
// TEditForm: the picture placement editor, a movable and resizable picture area over the game
// screen (a child of its widget, so its position is in game-screen pixels on every desktop, and
// it can frame the whole 640 × 480 screen). Its tool bar ToolBar1, with the Seq and ID boxes and
// the live position, lives outside the game screen in the workbench's editor strip; the scroll
// box ScrollBox1 holds the picture EditImage; the pop-up menu PopupEditMenu's actions write
// Load, Draw, Move, Invisible, text-frame, Assign and Destroy rows. Drag the picture or its tool
// bar to move it, the corner grip to size it; arrow keys move it by one pixel, Shift+arrows by
// ten; the wheel (Shift: across) and Ctrl+arrows scroll the picture.

#include <QEvent>
#include <QFrame>
#include <QPointer>

#include "authoring/PictureOpen.h"
#include "authoring/RowWriters.h"

class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class TScriptGrid;

class TEditForm : public QFrame {
  Q_OBJECT
public:
  /// gameScreen: the widget whose pixels are game-screen pixels; the editor lives on it.
  /// toolBars: where its tool bar goes, shown while the editor is the one in use.
  TEditForm(QWidget& gameScreen, QStackedWidget& toolBars, TDataModule1& data, TToolHost& host,
            TScriptGrid& mainGrid, const TOpenedPicture& opened);
  ~TEditForm() override;

  int32_t window_mode = 0;
  int32_t TextID = 0;
  /// The main window's "Text Window Create" font size, for the text-frame row.
  std::function<std::string()> edtFontSize;

  QWidget* ToolBar1 = nullptr;
  QSpinBox* edtSeq = nullptr;
  QLineEdit* edtImageNo = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QLabel* EditImage = nullptr;
  QMenu* PopupEditMenu = nullptr;

  /// The picture area's game-screen geometry and scroll offsets, as the rows take them.
  TEditorView View() const;
  /// Fits the picture area to the picture (at most the screen) and puts it at game-screen
  /// (0, 100), or higher where a tall picture would leave the screen there.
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
  void focusInEvent(QFocusEvent* event) override;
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
  QWidget* BuildToolBar();
  /// Makes this editor's tool bar the one the strip shows.
  void Activate();
  /// A drag by the left button on the tool bar or the picture moves the editor.
  bool Drag(QMouseEvent* mouse, QEvent::Type type);

  QWidget& screen_;
  QStackedWidget& toolBars_;
  QPointer<QWidget> toolBarGuard_;
  TRowWriters writers_;
  TScriptGrid& main_;
  QPixmap picture_;
  QLabel* lblGeometry_ = nullptr;
  QWidget* grip_ = nullptr;
  QPoint dragFrom_;
  bool dragging_ = false;
};
