// A ring of waves, `_curWaveDis` screen heights from its start. The render step and the image effect share it.
#shader Custom/Ripple

#pass
#fragment
uniform sampler2D _MainTex;
uniform vec4 _startPos;
uniform float _distanceFactor, _timeFactor, _totalFactor, _waveWidth, _curWaveDis;

void main() {
    vec2 away = (uv - _startPos.xy) * vec2(_TargetSize.x / _TargetSize.y, 1.0);
    float radius = max(length(away), 1e-4);
    float inRing = max(1.0 - abs(_curWaveDis - radius) / max(_waveWidth, 1e-4), 0.0);
    float wave = sin(radius * _distanceFactor + _Time * _timeFactor) * _totalFactor * 0.01;
    fragColor = texture(_MainTex, uv + away / radius * wave * inRing);
}
