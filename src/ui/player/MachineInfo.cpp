/*
 * Gathers a description of the machine as text ready to show. ThisMachine fills one record from
 * the helpers and keeps no state; the helpers answer a failed reading with "?" or a plainer text.
 * The speech fields keep their defaults here.
 */
#include "ui/player/MachineInfo.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include "graphics/Cpu.h"

namespace {
// Takes what follows the first colon of the first "model name" line; without such a line or a
// readable file, the bare architecture is the answer.
QString CpuName() {
  // /proc files report no size, so the whole file is read at once rather than line by line.
  QFile info(QStringLiteral("/proc/cpuinfo"));
  if (info.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QString& line : QString::fromUtf8(info.readAll()).split('\n'))
      if (line.startsWith(QLatin1String("model name")))
        return line.section(':', 1).trimmed() + " (" + QSysInfo::currentCpuArchitecture() + ")";
  return QSysInfo::currentCpuArchitecture();
}

QString Memory() {
  const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || size <= 0)
    return QStringLiteral("?");
  // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of 4096
  // bytes give 16384 MB.
  return QStringLiteral("%1 MB").arg(qint64(pages) * size / (1024 * 1024));
}

QString Screen() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s)
    return QStringLiteral("?");
  return QCoreApplication::translate("TMachineInfo", "%1 × %2, %3 bit, %4 Hz")
      .arg(s->size().width())
      .arg(s->size().height())
      .arg(s->depth())
      .arg(qRound(s->refreshRate()));
}

// Lists only volumes whose device is under /dev/, which leaves out pseudo file systems such as
// proc and tmpfs.
QString Drives() {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && v.device().startsWith("/dev/"))
      roots << v.rootPath();
  return roots.join(QStringLiteral("  "));
}
} // namespace

TMachineInfo ThisMachine(const QString& soundDevice) {
  TMachineInfo m;
  m.Cpu = QCoreApplication::translate("TMachineInfo", "%1 (%2 threads)")
              .arg(CpuName())
              .arg(QThread::idealThreadCount());
  m.Memory = Memory();
  m.Os = QSysInfo::prettyProductName() + " / " + QSysInfo::kernelType() + " " +
         QSysInfo::kernelVersion();
  m.Screen = Screen();
  m.GamePad = QCoreApplication::translate("TMachineInfo", "なし");
  m.Drives = Drives();
  m.MmxPresent = MMXCheck();
  m.Sound = soundDevice;
  return m;
}
