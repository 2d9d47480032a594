#pragma once

// A certificate that no authority signed, for a test server on the loopback interface. It was made for the tests
// alone and guards nothing.
inline constexpr const char* selfSignedCertificate = R"(
-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUSu0jingQKpgnwttAhVxKlyYv3YEwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA4NDkzMVoYDzIxMjYxMjA1
MDg0OTMxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARinaKtxAxSsubKhxmelTFYUAJ2tuS+VfSzDPXz/36BE2AppZcelPXN
3Dh2RK/MydC90e3GdfaYBJCbc0x6dc5Go2QwYjAdBgNVHQ4EFgQUeh9OWEZ36dSn
2U7QTXroovfENRgwHwYDVR0jBBgwFoAUeh9OWEZ36dSn2U7QTXroovfENRgwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IAW5Gxmuv95LVaO8NMczSEKeWRCMu8BG8sMu+oHXeVtFAiBczC0ytpxzQrVIg2XO
gZb4nZiZX5gmjVdkfp/mOHSRpA==
-----END CERTIFICATE-----
)";

inline constexpr const char* selfSignedKey = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgP469QayqTNkKigYS
ANt+NFbpGaKVOMw5uirivmBfYqehRANCAARinaKtxAxSsubKhxmelTFYUAJ2tuS+
VfSzDPXz/36BE2AppZcelPXN3Dh2RK/MydC90e3GdfaYBJCbc0x6dc5G
-----END PRIVATE KEY-----
)";
