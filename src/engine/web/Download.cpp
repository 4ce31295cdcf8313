#include "engine/web/Download.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Text.h"
#include "engine/web/Transfer.h"

namespace engine {
namespace {

class LocalDownload final : public Download {
public:
    /// The file is opened at once, so one that is replaced meanwhile is still read whole.
    explicit LocalDownload(std::string address) : Download(std::move(address)), path_(Platform::LocalPath(Address())) {
        if (!IsFile(path_)) {
            errorNumber_ = ENOENT;
            return;
        }
        file_.open(path_, std::ios::binary | std::ios::ate);
        if (!file_) {
            errorNumber_ = errno;
            return;
        }
        size_ = static_cast<std::size_t>(file_.tellg());
        file_.seekg(0);
    }

private:
    static constexpr std::size_t kPiece = std::size_t{4} << 20U;

    bool Advance(Outcome& outcome, bool wait) override {
        if (errorNumber_ == 0) ReadPiece(wait ? size_ : kPiece);
        if (errorNumber_ == 0 && bytes_.size() < size_) return false;

        file_.close();
        if (errorNumber_ == 0) {
            outcome.bytes = std::move(bytes_);
        } else {
            outcome.error = FileError("read", path_, errorNumber_).what();
        }
        return true;
    }

    void ReadPiece(std::size_t limit) {
        const std::size_t start = bytes_.size();
        const std::size_t count = std::min(limit, size_ - start);
        bytes_.reserve(size_);
        bytes_.resize(start + count);
        if (!file_.read(bytes_.data() + start, static_cast<std::streamsize>(count))) errorNumber_ = EIO;
    }

    float Fraction() const override {
        return size_ == 0 ? 0 : static_cast<float>(bytes_.size()) / static_cast<float>(size_);
    }

    std::string path_;
    std::ifstream file_;
    std::size_t size_ = 0;
    std::string bytes_;
    int errorNumber_ = 0;
};

class RemoteDownload final : public Download {
public:
    RemoteDownload(std::string address, std::optional<Transfer::Body> body, Transfer::Kind kind)
        : Download(std::move(address)), transfer_(Transfer::Start(Address(), std::move(body), kind)) {}
    ~RemoteDownload() override { transfer_->Abandon(); }

private:
    bool Advance(Outcome& outcome, bool wait) override { return transfer_->TakeOutcome(outcome, wait); }
    float Fraction() const override { return transfer_->Fraction(); }

    std::shared_ptr<Transfer> transfer_;
};

Transfer::Body BodyOf(const Form& form) {
    return {"application/x-www-form-urlencoded", form.Encoded()};
}

std::shared_ptr<Download> GetOfKind(std::string address, Transfer::Kind kind) {
    if (Platform::IsLocalAddress(address)) return std::make_shared<LocalDownload>(std::move(address));
    return std::make_shared<RemoteDownload>(std::move(address), std::nullopt, kind);
}

}  // namespace

std::shared_ptr<Download> Download::Get(std::string address) {
    return GetOfKind(std::move(address), Transfer::Kind::File);
}

std::shared_ptr<Download> Download::GetText(std::string address) {
    return GetOfKind(std::move(address), Transfer::Kind::Text);
}

std::shared_ptr<Download> Download::GetTextWithDeadline(std::string address) {
    return GetOfKind(std::move(address), Transfer::Kind::Timed);
}

std::shared_ptr<Download> Download::Post(std::string address, std::string bytes) {
    return std::make_shared<RemoteDownload>(
        std::move(address), Transfer::Body{"application/octet-stream", std::move(bytes)}, Transfer::Kind::Timed);
}

std::shared_ptr<Download> Download::Post(std::string address, const Form& form) {
    return std::make_shared<RemoteDownload>(std::move(address), BodyOf(form), Transfer::Kind::Timed);
}

std::shared_ptr<Download> Download::Report(std::string address, const Form& form) {
    return std::make_shared<RemoteDownload>(std::move(address), BodyOf(form), Transfer::Kind::Report);
}

void Download::PostAndForget(std::string address, const Form& form) {
    Transfer::Start(std::move(address), BodyOf(form), Transfer::Kind::Report);
}

bool Download::IsDone() {
    if (!done_) done_ = Advance(outcome_, false);
    return done_;
}

void Download::Wait() {
    if (!done_) done_ = Advance(outcome_, true);
}

std::string_view Download::Text() const {
    return WithoutByteOrderMark(Bytes());
}

std::string Download::TakeBytes() {
    return std::exchange(outcome_.bytes, {});
}

}  // namespace engine
