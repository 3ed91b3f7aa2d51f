#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>

// The master configuration: the base addresses of the server families.
struct VorlexMasterData {
    // One server family.
    struct ServerAddress {
        std::string prod; // base address of the production server, ending in the API prefix and "/"
        std::string dev;
        std::int32_t status = 0;
        std::string status_message;
    };

    std::optional<ServerAddress> chinese_address;
    std::optional<ServerAddress> english_address; // the product's REST API
    std::optional<ServerAddress> education_address;
    std::optional<ServerAddress> wexa_address; // the school edition's server
    std::string status_message = "true means this service is available, false means this service is not available";
};
ENGINE_JSON(VorlexMasterData::ServerAddress, prod, dev, status, status_message)
ENGINE_JSON(VorlexMasterData, chinese_address, english_address, education_address, wexa_address, status_message)
