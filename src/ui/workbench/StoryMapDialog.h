#pragma once
// TStoryMapDialog: File → "ストーリーマップ": runs quillet-explore on the open game in the
// background (progress bar, cancel) and shows its map in a view that pans and zooms; a click on
// a scene asks for its row in the grid.

#include <QDialog>
#include <QGraphicsView>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

/// The numbers of one progress line of the explore tool in either language (done, started,
/// states, covered, rows); empty for any other line.
QList<int> ExploreProgressOf(const QString& line);

class QGraphicsSvgItem;
class QLabel;
class QProgressBar;
class QPushButton;
class QSvgRenderer;

/// The map's view: drag to pan, the wheel zooms, a click names the point it hit.
class TStoryMapView : public QGraphicsView {
  Q_OBJECT
public:
  using QGraphicsView::QGraphicsView;

signals:
  void clickedAt(QPointF scenePoint);

protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QPoint pressedAt_;
};

class TStoryMapDialog : public QDialog {
  Q_OBJECT
public:
  /// `tool`: the explorer's program (empty: quillet-explore beside this program).
  TStoryMapDialog(QWidget* owner, QString root, QString tool = {});
  ~TStoryMapDialog() override;

  /// Starts a run (again); the previous map stays until the new one is there.
  void Run();
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  /// The scene boxes of the map shown: element id → (table, seq_no).
  const QMap<QString, QPair<QString, qint64>>& Scenes() const { return scenes_; }
  /// Where a scene's box lies in the view's scene; empty when the map has no such box.
  QRectF SceneBox(const QString& id) const;

signals:
  /// A scene was clicked: show its row.
  void sceneActivated(const QString& table, qint64 seq_no);
  /// A run ended: the rows no route reaches, by table.
  void unreachedRows(const QMap<QString, QSet<qint64>>& rows);

private:
  QString root_;
  QString tool_;
  QProcess process_;
  std::unique_ptr<QTemporaryDir> report_;
  QMap<QString, QPair<QString, qint64>> scenes_;
  QByteArray pending_; // a progress line not yet ended
  QProgressBar* pbExplore = nullptr;
  QLabel* lblStatus = nullptr;
  QPushButton* btnRun = nullptr;
  QPushButton* btnCancel = nullptr;
  TStoryMapView* gvMap = nullptr;
  QSvgRenderer* renderer_ = nullptr;
  QGraphicsSvgItem* map_ = nullptr;

  void ReadProgress();
  void Finished(int exitCode, QProcess::ExitStatus status);
  void ShowMap(const QString& folder);
  void SceneClicked(QPointF point);
};
