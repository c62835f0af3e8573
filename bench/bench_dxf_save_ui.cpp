// The DXF save of a sail with 64 head and 30 bottom panels and the centre
// pieces of central offset 1 (255 files), through the lay-up window's DXF
// button, on the build folder's disk and on a tmpfs; beside each, the floor
// for the same bytes:
//   disk:  every file to a temporary name, fdatasync on 8 threads, all
//          renamed in, one fsync of the folder;
//   tmpfs: every file written to a temporary name, closed and renamed in;
// and the same bytes through the program's file routine alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "bench/qt_application.h"
#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/scripted_services.h"

namespace {

namespace fs = std::filesystem;

// Where a save goes: beside the benchmark program (the build folder's
// disk), or in /dev/shm when that is a tmpfs. Empty when there is none.
fs::path Place(bool tmpfs) {
  if (!tmpfs) return fs::read_symlink("/proc/self/exe").parent_path();
  struct statfs st {};
  if (::statfs("/dev/shm", &st) != 0 || st.f_type != TMPFS_MAGIC) return {};
  return "/dev/shm";
}

// A new folder in place, removed with its files at the end.
struct Folder {
  explicit Folder(const fs::path& place) {
    if (place.empty()) return;
    std::string name = (place / "vn6-bench-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~Folder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

// The lay-up window of the 255-file sail, developed and shown.
struct Window {
  Window() {
    vn6::bench::EnsureApplication();
    program.menu1().Load();
    vn6::Create1& editor = program.create1();
    editor.Show();
    editor.NpanelScroll.SetValue(32);
    editor.Develop.Press();
    program.layup1().VScroll1().SetValue(30);
    program.layup1().HScroll1().SetValue(1);
  }
  bool Ready() const {
    return model->layout.HeadPanels == 64 && model->layout.BottomPanels == 30 &&
           model->layout.CentralOffset == 1;
  }
  // One press of the DXF button, the dialog confirmed in folder.
  bool Save(const fs::path& folder) {
    services.CMDialog1().QueueAnswer((folder / "hdle01.dxf").string());
    program.layup1().Plotteur(1).Press();
    const bool ok = services.messages().empty();
    services.ClearMessages();
    return ok;
  }
  std::unique_ptr<vn6::SailModel> model = vn6::MakeSailModel();
  vn6::ScriptedServices services;
  vn6::Program program{*model, services};
};

void DxfSave(benchmark::State& state, bool tmpfs) {
  const fs::path place = Place(tmpfs);
  if (place.empty()) return state.SkipWithError("/dev/shm is not a tmpfs");
  Window window;
  if (!window.Ready()) return state.SkipWithError("the sail is not the one asked for");
  const Folder folder(place);
  for (auto _ : state)
    if (!window.Save(folder.path)) return state.SkipWithError("the save failed");
  state.counters["files"] = static_cast<double>(
      std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()));
}

// The bytes of every file of one save, by name.
std::map<std::string, std::string> SavedBytes() {
  Window window;
  const Folder folder(fs::temp_directory_path());
  std::map<std::string, std::string> files;
  if (!window.Ready() || !window.Save(folder.path)) return files;
  for (const auto& e : fs::directory_iterator(folder.path))
    files[e.path().filename().string()] = std::string(
        std::istreambuf_iterator<char>(std::ifstream(e.path(), std::ios::binary).rdbuf()), {});
  return files;
}

bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The same bytes put in place with nothing but the system calls the promise
// needs: durable on a disk, only whole on a tmpfs.
bool PutInPlace(int dir, const std::map<std::string, std::string>& files, bool durable) {
  std::vector<std::pair<std::string, std::string>> renames;  // temporary, name
  std::vector<int> open;
  bool ok = true;
  for (const auto& [name, bytes] : files) {
    const std::string temp = ".floor-" + name;
    const int fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ok = WriteAll(fd, bytes) && ok;
    renames.emplace_back(temp, name);
    if (durable) {
      open.push_back(fd);
    } else {
      ok = ::close(fd) == 0 && ok;
    }
  }
  if (durable) {
    constexpr std::size_t kThreads = 8;
    std::vector<std::thread> threads;
    std::vector<char> synced(kThreads, 1);
    for (std::size_t t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (std::size_t k = t; k < open.size(); k += kThreads) {
          if (::fdatasync(open[k]) != 0) synced[t] = 0;
          ::close(open[k]);
        }
      });
    for (std::thread& thread : threads) thread.join();
    for (char s : synced) ok = s && ok;
  }
  for (const auto& [temp, name] : renames)
    ok = ::renameat(dir, temp.c_str(), dir, name.c_str()) == 0 && ok;
  if (durable) ok = ::fsync(dir) == 0 && ok;
  return ok;
}

// The bytes of one save and a new folder to put them in; what is missing
// when there is none.
struct SaveBytes {
  explicit SaveBytes(bool tmpfs) : folder(Place(tmpfs)) {
    if (folder.path.empty()) {
      missing = "/dev/shm is not a tmpfs";
    } else if ((files = SavedBytes()).size() != 255) {
      missing = "the save did not give 255 files";
    }
  }
  const Folder folder;
  std::map<std::string, std::string> files;
  const char* missing = nullptr;
};

void Floor(benchmark::State& state, bool tmpfs) {
  const SaveBytes save(tmpfs);
  if (save.missing) return state.SkipWithError(save.missing);
  const auto& [folder, files, missing] = save;
  const int dir = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (auto _ : state)
    if (!PutInPlace(dir, files, !tmpfs)) return state.SkipWithError("a system call failed");
  ::close(dir);
  std::size_t bytes = 0;
  for (const auto& [name, text] : files) bytes += text.size();
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The same bytes through the program's file routine alone, as the save puts
// them in place: what the routine adds to the floor.
void Routine(benchmark::State& state, bool tmpfs) {
  const SaveBytes save(tmpfs);
  if (save.missing) return state.SkipWithError(save.missing);
  const auto& [folder, files, missing] = save;
  for (auto _ : state) {
    vn6::FileGroup group(folder.path.string(), vn6::SystemFileCalls(), 8);
    for (const auto& [name, bytes] : files) group.Check(name, vn6::FileGroup::Target::Entry);
    for (const auto& [name, bytes] : files) group.Start(name, vn6::FileGroup::Target::Entry).Write(bytes);
    group.Commit();
  }
}

BENCHMARK_CAPTURE(DxfSave, disk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, disk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Routine, disk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DxfSave, tmpfs, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, tmpfs, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Routine, tmpfs, true)->Unit(benchmark::kMillisecond);

}  // namespace
