#pragma once

// A plain advert request: no targeting, no extras. Build one and pass it to an advert's Load:
//   ad->Load(AdRequest::Builder().Build());

namespace engine {

class AdRequest {
public:
    class Builder {
    public:
        AdRequest Build() const { return AdRequest{}; }
    };
};

}  // namespace engine
