#pragma once
// TWorkbench: the development window's panels around the game screen — the left panel with the
// run group and the CD and Sound checks, the right panel with its pages and the layer trees, the
// bottom panel with the grid areas — and the File menu's commands. It follows the core on a short
// timer (captions, trees, pictures, the run's row), applies the panels' size rules and remembers
// the window, its splitters and the run group per game folder in the user's config folder.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

#include "authoring/PanelRules.h"
#include "ui/workbench/CoreLink.h"

class QHBoxLayout;
class QMainWindow;
class QSplitter;
class TBottomPanel;
class TEditMenu;
class TGameScreen;
class TLeftPanel;
class TMainForm;
class QStackedWidget;
class TRightPanel;
class TScriptTools;
class TStoryMapDialog;
struct TMainMenu1;

class TWorkbench : public QObject {
  Q_OBJECT
public:
  /// Builds the panels around `screen`: the left panel, the screen and the right panel go into
  /// `row` (the layout of `top`), and `top` and the bottom panel become `window`'s central
  /// splitter.
  TWorkbench(QMainWindow& window, QWidget& top, QHBoxLayout& row, TGameScreen& screen,
             int leftWidth);
  ~TWorkbench() override;
  /// Connects the File and Edit menus' commands.
  void ConnectFileMenu(const TMainMenu1& menu);

  /// Connects to the core (nullptr disconnects); on connecting, what was remembered for the
  /// game folder comes back.
  void Attach(TMainForm* form);
  /// Full screen hides the right and bottom panels; the window hides the left one itself.
  void SetPanelsShown(bool shown);
  /// Shows the core's state now (the timer does it too).
  void Refresh();
  /// Stores the window, the splitters and the run group for the game folder.
  void Remember();

  TLeftPanel* LeftPanel() const { return left_; }
  TRightPanel* RightPanel() const { return right_; }
  TBottomPanel* BottomPanel() const { return bottom_; }
  QSplitter* MainSplitter() const { return splitter_; }
  TCoreLink& Core() { return core_; }
  TGameScreen& GameScreen() const { return screen_; }
  /// The widget of the window's row that holds the game screen (with the editor strip above).
  QWidget* ScreenColumn() const { return column_; }
  /// Where the placement editors put their tool bars.
  QStackedWidget& EditorBars() const { return *editorBars_; }
  /// The height the strip takes above the game screen (none in full screen).
  int EditorStripHeight() const;
  /// The script grids and table tools, while a form with its data module is attached.
  TScriptTools* ScriptTools() const { return tools_.get(); }
  /// File → "ストーリーマップ": the map of every route, run afresh when first opened.
  void OpenStoryMap();
  /// The story map's window while it is open.
  TStoryMapDialog* StoryMap() const;

  /// btnGridOpenClick and FormResize: the bottom panel's height.
  void btnGridOpenClick();
  void FormResize();

signals:
  /// The run table's current row changed (nothing: no row); a grid follows it.
  void runRowChanged(std::optional<qint64> seq_no);
  /// The File menu made a new game in `folder`: the program is to open it instead.
  void gameOpenRequested(const QString& folder);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void OpenPicture(int window_mode);
  void LoadMDB(bool main);
  /// The File menu's game check: its findings listed, each one leading to its row.
  void OpenGameCheck();
  /// Shows row seq_no of `table` in the main grid, loading that table first if another runs.
  void ShowRow(const QString& table, qint64 seq_no);
  /// Marks in the main grid the rows the story map's run found no route reaching.
  void MarkUnreached(const QMap<QString, QSet<qint64>>& rows);
  void SetBottomHeight(int height);
  QWidget* BuildScreenColumn(QWidget& top, TGameScreen& screen);
  void Restore();
  QString SettingsGroup() const;

  QMainWindow& window_;
  TGameScreen& screen_;
  TCoreLink core_;
  TLeftPanel* left_;
  TRightPanel* right_;
  QWidget* column_ = nullptr;
  QStackedWidget* editorBars_ = nullptr;
  TBottomPanel* bottom_;
  QSplitter* splitter_;
  QTimer follow_;
  TGridButton gridButton_;
  std::optional<qint64> shownRow_;
  bool rowShown_ = false;
  std::unique_ptr<TScriptTools> tools_;
  QPointer<TStoryMapDialog> storyMap_;
  TEditMenu* editMenu_ = nullptr;
  QByteArray pendingSplitterState_; // remembered splitter sizes, for the first resize
};
