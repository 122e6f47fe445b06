#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/cupslibrary.h"
#include "platform/events.h"
#include "platform/text.h"

namespace platform {

namespace {

TPrinterSettings printer;

// libcups, for code that holds a connection or what one returned, which the
// library being open comes with.
const TCupsLibrary& Cups() { return *CupsLibraryIfOpen(); }

// A print service that accepts connections and never answers must not hold
// the game: the waits of one call on the service together give up after this
// long, and each later wait of that call at once (within the poll step).
constexpr int kServiceTimeoutMs = 3000;
constexpr double kServicePollSeconds = 0.25;

// One connection to the print service whose waits are bounded all together.
// No connection (no service, or none within the time) leaves `http` null.
struct ServiceConnection {
  http_t* http = nullptr;
  std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kServiceTimeoutMs);
  ServiceConnection() {
    // Without libcups there is no service to reach.
    if (!CupsLibrary()) return;
    http = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC, Cups().cupsEncryption(), 1,
                               kServiceTimeoutMs, nullptr);
    if (http) Cups().httpSetTimeout(http, kServicePollSeconds, KeepWaiting, this);
  }
  ~ServiceConnection() {
    if (http) Cups().httpClose(http);
  }
  ServiceConnection(const ServiceConnection&) = delete;
  ServiceConnection& operator=(const ServiceConnection&) = delete;
  // Starts the time of the next call; returns the connection for it.
  http_t* Call() {
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServiceTimeoutMs);
    return http;
  }
  static int KeepWaiting(http_t*, void* self) {
    return std::chrono::steady_clock::now() < static_cast<ServiceConnection*>(self)->deadline ? 1 : 0;
  }
};

// The queue list asked for on a thread of its own.
struct DestinationQuery {
  std::mutex Lock;
  std::thread Worker;
  int Started = 0;   // queries started
  int Answered = 0;  // the query whose answer `Answer` holds
  std::optional<std::vector<TPrintDestination>> Answer;
  // A query still waiting for its time limit at the end is waited for.
  ~DestinationQuery() { Join(); }
  void Join() {
    if (Worker.joinable()) Worker.join();
  }
};
DestinationQuery query;

// Hundredths of a millimetre, as IPP measures media, to device pixels.
int MediaToPixels(int hundredthsMm) {
  return static_cast<int>(std::lround(hundredthsMm * static_cast<double>(PrinterDpi) / 2540.0));
}

double PointsToPixels(double points) { return points * PrinterDpi / 72.0; }

// Our messages are Windows-1252; what CUPS says is UTF-8.
std::string CupsError() { return Utf8ToCp1252(Cups().cupsLastErrorString() ? Cups().cupsLastErrorString() : ""); }

struct CupsDest {
  cups_dest_t* dest = nullptr;
  ~CupsDest() {
    if (dest) Cups().cupsFreeDests(1, dest);
  }
};

// The queue of that name, or the default one for an empty name; null when the
// service has no such queue. Looked up in the service's list on `http`:
// cupsGetNamedDest falls back to a search on an unbounded connection of its own.
cups_dest_t* FindQueue(ServiceConnection& service, const std::string& name) {
  if (!service.http) return nullptr;
  cups_dest_t* dests = nullptr;
  const int count = Cups().cupsGetDests2(service.Call(), &dests);
  cups_dest_t* found = nullptr;
  for (int i = 0; i < count && !found; ++i) {
    if (dests[i].instance) continue;
    if (name.empty() ? dests[i].is_default != 0 : name == dests[i].name) Cups().cupsCopyDest(&dests[i], 0, &found);
  }
  Cups().cupsFreeDests(count, dests);
  return found;
}

// The queue's default paper; A4 when the queue names none.
TPaper QueuePaper(ServiceConnection& service, cups_dest_t* dest) {
  TPaper paper = A4Paper();
  cups_dinfo_t* info = Cups().cupsCopyDestInfo(service.Call(), dest);
  if (!info) return paper;
  cups_size_t size{};
  if (Cups().cupsGetDestMediaDefault(service.Call(), dest, info, 0, &size) && size.width > 0 && size.length > 0) {
    paper.Width = MediaToPixels(size.width);
    paper.Height = MediaToPixels(size.length);
    paper.Left = MediaToPixels(size.left);
    paper.Right = MediaToPixels(size.right);
    paper.Top = MediaToPixels(size.top);
    paper.Bottom = MediaToPixels(size.bottom);
    // Margins that leave no printable area are no margins at all.
    if (paper.Left + paper.Right >= paper.Width || paper.Top + paper.Bottom >= paper.Height) {
      paper.Left = paper.Right = paper.Top = paper.Bottom = 0;
    }
  }
  Cups().cupsFreeDestInfo(info);
  return paper;
}

// cairo's font measures are those of a font at device-pixel size with hinting
// off, so text measured here lays out the same at any output scale.
void SelectFont(cairo_t* cr, const TPrintFont& font) {
  cairo_select_font_face(cr, font.Family.c_str(), font.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, PointsToPixels(font.Size));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void SetColor(cairo_t* cr, std::uint32_t color) {
  cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Replaces `path` by `bytes` through a flushed temporary file beside it, so a
// failed write leaves a good old file as it was.
void WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) throw EFCreateError(path);
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  mode_t mask = umask(0);
  umask(mask);
  ok = ok && fchmod(fd, 0666 & ~mask) == 0 && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    throw EFCreateError(path);
  }
}

}  // namespace

TPaper A4Paper() {
  TPaper paper;
  paper.Width = MediaToPixels(21000);
  paper.Height = MediaToPixels(29700);
  return paper;
}

std::vector<TPrintDestination> PrintDestinations() {
  std::vector<TPrintDestination> list;
  cups_dest_t* dests = nullptr;
  ServiceConnection service;
  int count = service.http ? Cups().cupsGetDests2(service.Call(), &dests) : 0;
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance) continue;  // instances are option sets of a queue, not queues
    TPrintDestination d;
    d.Name = Utf8ToCp1252(dests[i].name);
    if (const char* info = Cups().cupsGetOption("printer-info", dests[i].num_options, dests[i].options)) {
      d.Info = Utf8ToCp1252(info);
    }
    d.IsDefault = dests[i].is_default != 0;
    list.push_back(d);
  }
  if (service.http) Cups().cupsFreeDests(count, dests);
  std::stable_sort(list.begin(), list.end(), [](const TPrintDestination& a, const TPrintDestination& b) {
    if (a.IsDefault != b.IsDefault) return a.IsDefault;
    return a.Name < b.Name;
  });
  TPrintDestination pdf;
  pdf.Name = PdfFileCaption;
  pdf.PdfFile = true;
  list.push_back(pdf);
  return list;
}

void StartDestinationQuery() {
  query.Join();
  std::lock_guard<std::mutex> hold(query.Lock);
  const int number = ++query.Started;
  query.Worker = std::thread([number] {
    auto list = PrintDestinations();
    {
      std::lock_guard<std::mutex> hold(query.Lock);
      query.Answered = number;
      query.Answer = std::move(list);
    }
    PostWake();  // the game may be waiting for input
  });
}

std::optional<std::vector<TPrintDestination>> TakeDestinations() {
  std::lock_guard<std::mutex> hold(query.Lock);
  if (query.Answered != query.Started || !query.Answer) return std::nullopt;
  auto answer = std::move(query.Answer);
  query.Answer.reset();
  return answer;
}

TPrinterSettings& Printer() { return printer; }

void ResetPrinterState() {
  query.Join();
  query.Answer.reset();
  printer = TPrinterSettings{};
  if (CupsLibraryIfOpen()) Cups().cupsSetServer(nullptr);  // read CUPS_SERVER again
}

struct TPrintDocument::Impl {
  struct Op {
    bool IsText = false;
    TRect Dest;
    std::shared_ptr<const TBitmap32> Picture;
    std::string Text;  // UTF-8, as cairo takes it
    TPrintFont Font;
  };

  TPrinterSettings Settings;
  std::unique_ptr<ServiceConnection> Service;  // for a queue: from the start to the end of the document
  std::string Title;
  std::string QueueName;  // the queue resolved when the document began
  TPaper Paper;
  std::vector<std::vector<Op>> Pages{1};
  bool Ended = false;

  // A scratch context for measuring text.
  cairo_surface_t* MeasureSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* Measure = cairo_create(MeasureSurface);

  ~Impl() {
    cairo_destroy(Measure);
    cairo_surface_destroy(MeasureSurface);
  }

  void DrawPage(cairo_t* cr, const std::vector<Op>& page) const;
  void SendToQueue(const std::vector<std::uint8_t>& pdf) const;
};

void TPrintDocument::Impl::DrawPage(cairo_t* cr, const std::vector<Op>& page) const {
  cairo_save(cr);
  cairo_scale(cr, 72.0 / PrinterDpi, 72.0 / PrinterDpi);
  cairo_translate(cr, Paper.Left, Paper.Top);
  for (const Op& op : page) {
    if (op.IsText) {
      SelectFont(cr, op.Font);
      cairo_font_extents_t fe;
      cairo_font_extents(cr, &fe);
      SetColor(cr, op.Font.Color);
      cairo_move_to(cr, op.Dest.Left, op.Dest.Top + fe.ascent);
      cairo_show_text(cr, op.Text.c_str());
      if (op.Font.Underline) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, op.Text.c_str(), &te);
        double size = PointsToPixels(op.Font.Size);
        cairo_rectangle(cr, op.Dest.Left, op.Dest.Top + fe.ascent + size * 0.1, te.x_advance,
                        std::max(1.0, size * 0.06));
        cairo_fill(cr);
      }
      continue;
    }
    const TBitmap32& bmp = *op.Picture;
    // The page is opaque: RGB24 ignores the alpha byte. cairo only reads it.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bmp.Bits())),
                                            CAIRO_FORMAT_RGB24, bmp.Width(), bmp.Height(), bmp.Width() * 4);
    cairo_save(cr);
    cairo_translate(cr, op.Dest.Left, op.Dest.Top);
    cairo_scale(cr, static_cast<double>(op.Dest.Width()) / bmp.Width(),
                static_cast<double>(op.Dest.Height()) / bmp.Height());
    cairo_set_source_surface(cr, image, 0, 0);
    // A plain stretched copy, as a device-independent transfer is: no smoothing.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, bmp.Width(), bmp.Height());
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
  }
  cairo_restore(cr);
  cairo_show_page(cr);
}

void TPrintDocument::Impl::SendToQueue(const std::vector<std::uint8_t>& pdf) const {
  cups_option_t* options = nullptr;
  int count = Cups().cupsAddOption("copies", std::to_string(Settings.Copies).c_str(), 0, &options);
  std::string title = Cp1252ToUtf8(Title);
  ServiceConnection& service = *Service;
  int job = Cups().cupsCreateJob(service.Call(), QueueName.c_str(), title.c_str(), count, options);
  Cups().cupsFreeOptions(count, options);
  if (job <= 0) throw EPrintError("Der Druckauftrag wurde abgelehnt: " + CupsError());
  bool ok = Cups().cupsStartDocument(service.Call(), QueueName.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE;
  ok = ok && Cups().cupsWriteRequestData(service.Call(), reinterpret_cast<const char*>(pdf.data()), pdf.size()) ==
                 HTTP_STATUS_CONTINUE;
  // The document must be finished even after a failed write, to end the request.
  ok = (Cups().cupsFinishDocument(service.Call(), QueueName.c_str()) == IPP_STATUS_OK) && ok;
  if (!ok) {
    std::string why = CupsError();
    Cups().cupsCancelJob2(service.Call(), QueueName.c_str(), job, 0);
    throw EPrintError("Der Druckauftrag wurde abgelehnt: " + why);
  }
}

TPrintDocument::TPrintDocument(const TPrinterSettings& settings, const std::string& title)
    : impl_(std::make_unique<Impl>()) {
  if (settings.Copies < 1 || settings.Copies > 999) throw ERangeError();
  impl_->Settings = settings;
  impl_->Title = title;
  if (settings.Destination.PdfFile) {
    if (settings.FileName.empty()) throw EPrintError("Es wurde keine PDF-Datei angegeben");
    impl_->Paper = A4Paper();
    return;
  }
  std::string name = Cp1252ToUtf8(settings.Destination.Name);
  impl_->Service = std::make_unique<ServiceConnection>();
  CupsDest dest;
  dest.dest = FindQueue(*impl_->Service, name);
  if (!dest.dest) {
    if (name.empty()) throw EPrintError("Es ist kein Standard-Drucker gew\xE4hlt");
    throw EPrintError("Gew\xE4hlter Drucker ist ung\xFCltig: " + settings.Destination.Name);
  }
  impl_->QueueName = dest.dest->name;
  impl_->Paper = QueuePaper(*impl_->Service, dest.dest);
}

TPrintDocument::~TPrintDocument() = default;

int TPrintDocument::PageWidth() const { return impl_->Paper.Width - impl_->Paper.Left - impl_->Paper.Right; }
int TPrintDocument::PageHeight() const { return impl_->Paper.Height - impl_->Paper.Top - impl_->Paper.Bottom; }
const TPaper& TPrintDocument::Paper() const { return impl_->Paper; }

void TPrintDocument::NewPage() { impl_->Pages.emplace_back(); }
int TPrintDocument::PageCount() const { return static_cast<int>(impl_->Pages.size()); }

void TPrintDocument::StretchDraw(const TRect& dest, const TBitmap32& bitmap) {
  if (dest.Empty() || bitmap.Empty()) return;
  Impl::Op op;
  op.Dest = dest;
  op.Picture = std::make_shared<const TBitmap32>(bitmap);
  impl_->Pages.back().push_back(std::move(op));
}

void TPrintDocument::TextOut(int x, int y, const std::string& text, const TPrintFont& font) {
  Impl::Op op;
  op.IsText = true;
  op.Dest = TRect{x, y, x, y};
  op.Text = Cp1252ToUtf8(text);
  op.Font = font;
  impl_->Pages.back().push_back(std::move(op));
}

int TPrintDocument::TextWidth(const std::string& text, const TPrintFont& font) const {
  SelectFont(impl_->Measure, font);
  cairo_text_extents_t te;
  std::string utf8 = Cp1252ToUtf8(text);
  cairo_text_extents(impl_->Measure, utf8.c_str(), &te);
  return static_cast<int>(std::ceil(te.x_advance));
}

int TPrintDocument::LineHeight(const TPrintFont& font) const {
  SelectFont(impl_->Measure, font);
  cairo_font_extents_t fe;
  cairo_font_extents(impl_->Measure, &fe);
  return static_cast<int>(std::ceil(fe.height));
}

int TPrintDocument::Ascent(const TPrintFont& font) const {
  SelectFont(impl_->Measure, font);
  cairo_font_extents_t fe;
  cairo_font_extents(impl_->Measure, &fe);
  return static_cast<int>(std::lround(fe.ascent));
}

std::vector<std::uint8_t> TPrintDocument::RenderPdf(int copies) const {
  std::vector<std::uint8_t> bytes;
  const TPaper& paper = impl_->Paper;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, paper.Width * 72.0 / PrinterDpi,
                                                                 paper.Height * 72.0 / PrinterDpi);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, Cp1252ToUtf8(impl_->Title).c_str());
  cairo_t* cr = cairo_create(surface);
  for (int copy = 0; copy < copies; ++copy) {
    for (const auto& page : impl_->Pages) impl_->DrawPage(cr, page);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw EPrintError(std::string("Die Druckseite konnte nicht erstellt werden: ") + cairo_status_to_string(status));
  }
  return bytes;
}

void TPrintDocument::EndDoc() {
  if (impl_->Ended) return;
  impl_->Ended = true;
  if (impl_->Settings.Destination.PdfFile) {
    // A file has no copy count of its own: it holds every copy.
    WriteWholeFile(impl_->Settings.FileName, RenderPdf(impl_->Settings.Copies));
  } else {
    impl_->SendToQueue(RenderPdf(1));
  }
}

}  // namespace platform
