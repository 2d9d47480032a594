#pragma once

#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"

/// Stands in front of the running app's cloud, and holds back or replaces its answers about the players' records, or
/// replaces those about the configuration.
class UnreliableCloud : public platform::Cloud {
public:
    bool holdsAnswers = false;
    std::optional<platform::CloudAnswer> readAnswer;
    std::optional<platform::CloudAnswer> configAnswer;
    bool refusesWrites = false;

    static UnreliableCloud& Install() {
        auto cloud = std::make_unique<UnreliableCloud>();
        UnreliableCloud& installed = *cloud;
        installed.real_ = platform::ExchangeCloud(std::move(cloud));
        return installed;
    }

    void ReleaseAnswers() {
        for (const auto& answer : std::exchange(held_, {})) answer();
    }

    void Initialize(Callback done) override { real_->Initialize(done); }
    void SignInAnonymously(Callback done) override { real_->SignInAnonymously(done); }
    std::optional<platform::CloudUser> currentUser() const override { return real_->currentUser(); }
    void SignOut() override { real_->SignOut(); }

    void Read(const std::string& node, Callback done) override {
        if (node.starts_with("ConfigGame") && configAnswer) {
            return real_->Read(node, [done, answer = *configAnswer](const platform::CloudAnswer&) { done(answer); });
        }
        real_->Read(node, node.starts_with("users") ? Tampered(done, readAnswer) : done);
    }

    void Write(const std::string& node, const std::string& json, Callback done) override {
        // A read in its place answers as late as the write would have, and changes nothing.
        if (refusesWrites) return real_->Read(node, Tampered(done, platform::CloudAnswer::Failure("Refused")));
        real_->Write(node, json, Tampered(done, std::nullopt));
    }

private:
    Callback Tampered(Callback done, std::optional<platform::CloudAnswer> replacement) {
        return [=, this](const platform::CloudAnswer& answer) {
            held_.push_back([=] { done(replacement.value_or(answer)); });
            if (!holdsAnswers) {
                const auto latest = held_.back();
                held_.pop_back();
                latest();
            }
        };
    }

    std::unique_ptr<platform::Cloud> real_;
    std::vector<std::function<void()>> held_;
};
