/*
 * Runs the explorer as a child process, turns its error stream into progress and draws the SVG map
 * it leaves in a temporary folder. Control goes from Run through ReadProgress to Finished, and
 * from there to ShowMap when the run left a map. ShowMap also fills scenes_, which ties each box
 * in the drawing to a table and row number. A click in the view comes back as a scene point, and
 * SceneClicked looks for the box that holds it. report_ keeps the folder from one Run to the next.
 */
#include "ui/workbench/StoryMapDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "ui/Translation.h"

// "3 of 7 routes done, 40 states, 12 of 50 rows" gives 3, 7, 40, 12, 50. The patterns are not
// anchored, so other text may stand around the phrase.
QList<int> ExploreProgressOf(const QString& line) {
  static const QRegularExpression english(
      QStringLiteral("(\\d+) of (\\d+) routes done, (\\d+) states, (\\d+) of (\\d+) rows"));
  static const QRegularExpression japanese(QStringLiteral(
      "ルート (\\d+) 本のうち (\\d+) 本が終わり、状態 (\\d+) 個、(\\d+) 行のうち (\\d+) 行"));
  QRegularExpressionMatch m = english.match(line);
  QList<int> order = {1, 2, 3, 4, 5};
  if (!m.hasMatch()) {
    m = japanese.match(line);
    // Japanese names the total before the part: "ルート 7 本のうち 3 本" captures 7 first, so groups 1 and
    // 2, and likewise 4 and 5, change places to give one order for both languages.
    order = {2, 1, 3, 5, 4};
  }
  QList<int> out;
  if (m.hasMatch())
    for (int i : order)
      out << m.captured(i).toInt();
  return out;
}

void TStoryMapView::wheelEvent(QWheelEvent* event) {
  // A wheel notch is 120 units: one up scales by 1.15, one down by 1/1.15, and a half step of 60
  // by about 1.07. As a power, equal turns up and down cancel out.
  const double factor = std::pow(1.15, event->angleDelta().y() / 120.0);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  scale(factor, factor);
  // The base class is not called, since it would scroll the view as well.
  event->accept();
}

void TStoryMapView::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  QGraphicsView::mousePressEvent(event);
}

void TStoryMapView::mouseReleaseEvent(QMouseEvent* event) {
  // The base class ends its hand drag first, so the view is at rest when a slot answers clickedAt.
  // A move of 2 right and 1 down has length 3 and still counts as a click; 2 and 2 make 4, a drag.
  QGraphicsView::mouseReleaseEvent(event);
  // A drag pans; only a click that stays put picks a scene.
  if (event->button() == Qt::LeftButton &&
      (event->position().toPoint() - pressedAt_).manhattanLength() < 4)
    emit clickedAt(mapToScene(event->position().toPoint()));
}

TStoryMapDialog::TStoryMapDialog(QWidget* owner, QString root, QString tool)
    : QDialog(owner), root_(std::move(root)),
      tool_(tool.isEmpty()
                ? QCoreApplication::applicationDirPath() + QStringLiteral("/quillet-explore")
                : std::move(tool)) {
  setObjectName(QStringLiteral("StoryMapDialog"));
  setWindowTitle(tr("ストーリーマップ"));
  resize(900, 700);
  pbExplore = new QProgressBar(this);
  pbExplore->setObjectName(QStringLiteral("pbExplore"));
  pbExplore->setAccessibleName(tr("進み具合"));
  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setWordWrap(true);
  btnRun = new QPushButton(tr("もう一度調べる"), this);
  btnRun->setObjectName(QStringLiteral("btnRun"));
  btnCancel = new QPushButton(tr("中止"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  gvMap = new TStoryMapView(new QGraphicsScene(this), this);
  gvMap->setObjectName(QStringLiteral("gvMap"));
  gvMap->setAccessibleName(tr("ストーリーマップ"));
  gvMap->setDragMode(QGraphicsView::ScrollHandDrag);
  gvMap->setToolTip(tr("ドラッグで移動、ホイールで拡大縮小、場面をクリックするとその行へ"));
  auto* bar = new QHBoxLayout;
  bar->addWidget(pbExplore, 1);
  bar->addWidget(btnRun);
  bar->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(lblStatus);
  layout->addWidget(gvMap, 1);
  connect(btnRun, &QPushButton::clicked, this, &TStoryMapDialog::Run);
  // This only asks the tool to end; the buttons change back when Finished is called.
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    if (Running())
      process_.terminate();
  });
  connect(&process_, &QProcess::readyReadStandardError, this, &TStoryMapDialog::ReadProgress);
  connect(&process_, &QProcess::finished, this, &TStoryMapDialog::Finished);
  connect(gvMap, &TStoryMapView::clickedAt, this, &TStoryMapDialog::SceneClicked);
}

TStoryMapDialog::~TStoryMapDialog() {
  // The tool must be gone before report_ removes the folder it writes to. It gets three seconds to
  // end by itself and is then killed. The widgets still exist here, so Finished can run from
  // inside waitForFinished.
  if (Running()) {
    process_.terminate();
    if (!process_.waitForFinished(3000))
      process_.kill();
    process_.waitForFinished(1000);
  }
}

void TStoryMapDialog::Run() {
  // A second start would replace report_ and so delete the folder the running tool is writing to.
  if (Running())
    return;
  // The previous folder is removed here; the map on show stays, as the renderer has already loaded
  // it.
  report_ = std::make_unique<QTemporaryDir>();
  btnRun->setEnabled(false);
  btnCancel->setEnabled(true);
  // A range of 0 to 0 shows a busy bar until the first progress line brings the number of rows.
  pbExplore->setRange(0, 0);
  lblStatus->setText(tr("すべてのルートを調べています…"));
  // A cut-off line from the last run must not run into the first line of this one.
  pending_.clear();
  // The tool speaks the interface's language, so the map's words match the window's.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides the other locale variables. ExploreProgressOf reads both languages, so either
  // choice keeps the progress working.
  env.insert(QStringLiteral("LC_ALL"),
             EnglishShown() ? QStringLiteral("en_US.UTF-8") : QStringLiteral("ja_JP.UTF-8"));
  process_.setProcessEnvironment(env);
  // The tool reads the folder through SQLite as another program: rows posted here are seen.
  process_.start(tool_, {QStringLiteral("--root"), root_, QStringLiteral("--dev"),
                         QStringLiteral("--report"), report_->path()});
}

void TStoryMapDialog::ReadProgress() {
  // Output comes in chunks that may end anywhere, even inside a UTF-8 character. Bytes are
  // therefore collected, and only whole lines are decoded; the rest waits for the next call.
  pending_ += process_.readAllStandardError();
  int end;
  while ((end = pending_.indexOf('\n')) >= 0) {
    const QString text = QString::fromUtf8(pending_.left(end));
    pending_.remove(0, end + 1);
    const QList<int> n = ExploreProgressOf(text);
    if (n.isEmpty())
      continue;
    // The range is set before the value because QProgressBar ignores a value outside its range.
    pbExplore->setRange(0, n[4]);
    pbExplore->setValue(n[3]);
    lblStatus->setText(
        tr("ルート %1/%2、状態 %3、行 %4/%5").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4]));
  }
}

void TStoryMapDialog::Finished(int exitCode, QProcess::ExitStatus status) {
  btnRun->setEnabled(true);
  btnCancel->setEnabled(false);
  pbExplore->setRange(0, 1);
  pbExplore->setValue(status == QProcess::NormalExit ? 1 : 0);
  // Exit codes 0 and 1 both come with a map to show. A crash, a higher code or a missing map.svg
  // leaves the earlier drawing and its scenes_ in place.
  if (status != QProcess::NormalExit || exitCode > 1 ||
      !QFile::exists(report_->filePath(QStringLiteral("map.svg")))) {
    lblStatus->setText(tr("中止しました"));
    return;
  }
  const QString summary = QString::fromUtf8(process_.readAllStandardOutput()).section('\n', 0, 0);
  lblStatus->setText(exitCode == 0
                         ? tr("すべてのルートが正しく終わります (%1)").arg(summary)
                         : tr("正しく終わらないルートか、届かない行があります (%1)").arg(summary));
  ShowMap(report_->path());
}

void TStoryMapDialog::ShowMap(const QString& folder) {
  QGraphicsScene* scene = gvMap->scene();
  // clear deletes the old item, which draws through renderer_, so it has to come before the
  // renderer is deleted.
  scene->clear();
  delete renderer_;
  renderer_ = new QSvgRenderer(folder + QStringLiteral("/map.svg"), this);
  map_ = new QGraphicsSvgItem;
  map_->setSharedRenderer(renderer_);
  scene->addItem(map_);
  scene->setSceneRect(map_->boundingRect());
  scenes_.clear();
  QFile list(folder + QStringLiteral("/scenes.txt"));
  if (list.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QByteArray& raw : list.readAll().split('\n')) {
      // A line holds an element id, a table and a row number, as in "s12 main 340". Lines with
      // another word count, or an id the drawing lacks, are left out, so each entry in scenes_ has
      // a box.
      const QStringList words = QString::fromUtf8(raw).split(' ', Qt::SkipEmptyParts);
      if (words.size() == 3 && renderer_->elementExists(words[0]))
        scenes_.insert(words[0], {words[1], words[2].toLongLong()});
    }
  QMap<QString, QSet<qint64>> rows;
  QFile unreached(folder + QStringLiteral("/unreached.txt"));
  if (unreached.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QByteArray& raw : unreached.readAll().split('\n')) {
      const QString text = QString::fromUtf8(raw).trimmed();
      // The last colon splits the line, so a table name may hold colons itself: "a:b:120" is row
      // 120 of "a:b". Blank lines and lines without a table name are skipped.
      if (const int colon = text.lastIndexOf(':'); colon > 0)
        rows[text.left(colon)].insert(text.mid(colon + 1).toLongLong());
    }
  // Sent even when empty, so that a receiver also learns that no rows are left over.
  emit unreachedRows(rows);
}

QRectF TStoryMapDialog::SceneBox(const QString& id) const {
  if (!renderer_ || !map_ || !renderer_->elementExists(id))
    return {};
  // The box in the drawing's own units, then in the item's (the view box scaled to its size).
  const QRectF box = renderer_->transformForElement(id).mapRect(renderer_->boundsOnElement(id));
  const QRectF view = renderer_->viewBoxF(), item = map_->boundingRect();
  // An empty view box would mean dividing by zero below.
  if (view.isEmpty())
    return box;
  // With a view box of 200×100 at the origin and an item of 400×200, both factors are 2: a box at
  // (10, 20) of size 30×10 becomes (20, 40) and 60×20.
  const double sx = item.width() / view.width(), sy = item.height() / view.height();
  return map_->mapRectToScene(QRectF((box.left() - view.left()) * sx, (box.top() - view.top()) * sy,
                                     box.width() * sx, box.height() * sy));
}

void TStoryMapDialog::SceneClicked(QPointF point) {
  // Boxes are tried in the order of their ids, and the first hit wins where they overlap. A click
  // outside them does nothing.
  for (auto it = scenes_.cbegin(); it != scenes_.cend(); ++it)
    if (SceneBox(it.key()).contains(point)) {
      emit sceneActivated(it.value().first, it.value().second);
      return;
    }
}
